#pragma once

#include <jni.h>

// The natives that the app's Java classes declare. The Java side may call them on any thread.
extern "C" {
JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setDevicedId(JNIEnv* env, jclass clazz, jstring id);
JNIEXPORT jstring JNICALL Java_com_tarnwick_jni_Utils_getDevicedId(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setLoginType(JNIEnv* env, jclass clazz, jint type);
JNIEXPORT jint JNICALL Java_com_tarnwick_jni_Utils_getLoginType(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_setHaveBind(JNIEnv* env, jclass clazz, jboolean bound);
JNIEXPORT jboolean JNICALL Java_com_tarnwick_jni_Utils_getHaveBind(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tarnwick_jni_Utils_exitGame(JNIEnv* env, jclass clazz);
JNIEXPORT void JNICALL Java_com_tarnwick_jni_PhotoPicker_uploadSuccess(JNIEnv* env, jclass clazz);
}
