// Strings across the JNI border.
#pragma once

#include <jni.h>

#include <string>

/// Empty for a null string.
inline std::string fromJava(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

/// A new local reference.
inline jstring toJava(JNIEnv* env, const std::string& text) {
    return env->NewStringUTF(text.c_str());
}
