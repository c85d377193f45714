// The distribution platform as a Java host provides it: static methods of its activity class.
#pragma once

#include <jni.h>

#include "Classes/platform/Platform.h"

/// A call whose class or method the host lacks does nothing.
class JavaPlatform : public Platform {
public:
    explicit JavaPlatform(JavaVM* vm) : m_vm(vm) {}

    void openLoginDialog() override;
    void openMemberCenter() override;
    void pay(float amount, const std::string& text) override;
    void logout() override;

private:
    /// Null on a thread that Java does not know.
    JNIEnv* environment() const;
    void callWithoutArguments(const char* method) const;

    JavaVM* m_vm;
};
