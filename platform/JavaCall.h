#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

// One argument of a call into Java, made into a Java value only once the method has been found.
class JavaArg {
public:
    enum class Kind { Text, TextBytes, Int, Float, Bool };

    JavaArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    JavaArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    JavaArg(int value) : kind_(Kind::Int), int_(value) {}
    JavaArg(float value) : kind_(Kind::Float), float_(value) {}
    JavaArg(bool value) : kind_(Kind::Bool), bool_(value) {}

    // A Java string built by String(byte[], charsetName) from the text's raw bytes.
    static JavaArg textBytes(const std::string& bytes, const std::string& charsetName);

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    const std::string& charsetName() const { return charset_; }
    int intValue() const { return int_; }
    float floatValue() const { return float_; }
    bool boolValue() const { return bool_; }

private:
    Kind kind_;
    std::string text_;
    std::string charset_;
    int int_ = 0;
    float float_ = 0.0f;
    bool bool_ = false;
};

// The engine's JNI call facility: static Java methods by class, name and JNI signature, on any
// thread (attached when needed). A missing VM, class or method makes the call do nothing and give
// the caller's default; an exception thrown by the Java side is cleared and also gives the
// default. Every local reference made for a call is released before it returns.
class JavaCall {
public:
    using Args = std::initializer_list<JavaArg>;

    static void callVoid(const char* className, const char* method, const char* signature, Args args = {});
    // The same, telling whether the method was found and returned without throwing.
    static bool tryCallVoid(const char* className, const char* method, const char* signature, Args args = {});
    static int callInt(int fallback, const char* className, const char* method, const char* signature,
                       Args args = {});
    static std::string callString(const char* className, const char* method, const char* signature,
                                  Args args = {});
    // The elements of a returned String[] as UTF-8 text, a null element given as nullText; empty
    // when the method is missing, throws or returns null.
    static std::vector<std::string> callStringArray(const char* className, const char* method, const char* signature,
                                                    const std::string& nullText);
};

} // namespace platform
