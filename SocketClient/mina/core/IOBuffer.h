#pragma once

#include <memory>
#include <string>

namespace mina {

// Growable byte buffer with the game server's big-endian encodings. Puts append at the write
// offset, gets take from the read offset; the byte counters measure what was written or read since
// they were last reset.
//
// A get never reads past the written bytes: at a shortfall it yields zero (an empty text), the read
// offset stops at the size and the read byte count still grows by what the get asked for, so a
// caller comparing the count with what it expected sees that the data ran out.
class IOBuffer {
public:
    explicit IOBuffer(int capacity);
    virtual ~IOBuffer();

    IOBuffer(const IOBuffer&) = delete;
    IOBuffer& operator=(const IOBuffer&) = delete;

    void put(signed char value);
    void putShort(short value);
    void putInt(int value);
    void putLong(long long value);
    void putFloat(float value);
    void putDouble(double value);
    void putString(std::string value);
    void putRaw(const char* bytes, int length);
    // Overwrites four written bytes; never grows and changes no offset, counter or size.
    void putIntAt(int value, int offset);

    signed char get();
    short getShort();
    int getInt();
    long long getLong();
    float getFloat();
    double getDouble();
    std::string getString();
    int peekInt() const;

    void discardReadBuffer(int count);
    // Moves the read offset anywhere within the written bytes (clamped); the counter is unchanged.
    void setReadOffset(int offset);
    void reset();

    void setAutoExpansion(bool on) { autoExpansion_ = on; }
    void checkWriteAutoExpansion(int count);

    void resetReadByteCount() { readByteCount_ = 0; }
    int getReadByteCount() const { return readByteCount_; }
    void resetWriteByteCount() { writeByteCount_ = 0; }
    int getWriteByteCount() const { return writeByteCount_; }

    const char* getCharBuffer() const { return storage_.get(); }
    int getSize() const { return size_; }
    int getCapacity() const { return capacity_; }
    int getReadOffset() const { return readOffset_; }
    int getWriteOffset() const { return writeOffset_; }

private:
    template <typename T>
    void reversePut(T value);
    template <typename T>
    void reversePutAt(T value, int offset);
    template <typename T>
    void reverseGet(T& value);

    // Room for count more bytes at the write offset; false when the put must not happen.
    bool reserve(int count);
    void advanceWrite(int count);
    // Takes count bytes when they are there; false (and the read offset at the size) otherwise.
    bool take(int count, int& from);

    std::unique_ptr<char[]> storage_;
    int readOffset_ = 0;
    int writeOffset_ = 0;
    int readByteCount_ = 0;
    int writeByteCount_ = 0;
    int capacity_;
    int size_ = 0;
    bool autoExpansion_ = false;
};

} // namespace mina
