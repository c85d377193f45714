/*
 * Turns each platform request into a call of a static Java method. The JNI environment is fetched
 * anew for every call, since it is valid on its own thread only; without one the request is
 * dropped. callActivity then finds class and method by name, and clears any exception before it
 * returns.
 */
#include "Classes/platform/JavaPlatform.h"

#include "Classes/platform/JniString.h"
#include "engine/base/Console.h"

namespace {

constexpr const char* kActivityClass = "org/keltra/KeltraActivity";

void callActivity(JNIEnv* env, const char* name, const char* signature, const char* logLine,
                  const jvalue* args) {
    const jclass activity = env->FindClass(kActivityClass);
    const jmethodID method = activity ? env->GetStaticMethodID(activity, name, signature) : nullptr;
    if (method) {
        engine::console::info(logLine);
        env->CallStaticVoidMethodA(activity, method, args);
        if (env->ExceptionCheck()) env->ExceptionDescribe();
    }
    // A failed lookup leaves an exception pending too, with which no further JNI call is allowed.
    env->ExceptionClear();
    // A local reference otherwise lives until control returns to Java, so repeated calls within
    // one native frame would pile them up.
    if (activity) env->DeleteLocalRef(activity);
}

}  // namespace

void JavaPlatform::openLoginDialog() {
    callWithoutArguments("onLoginDialog");
}

void JavaPlatform::openMemberCenter() {
    callWithoutArguments("onMemberCenterDialog");
}

void JavaPlatform::pay(float amount, const std::string& text) {
    JNIEnv* env = environment();
    const jstring javaText = env ? toJava(env, text) : nullptr;
    if (!javaText) return;
    // The order follows the signature: F takes the float, Ljava/lang/String; the text.
    const jvalue args[] = {{.f = amount}, {.l = javaText}};
    callActivity(env, "PlatformPay", "(FLjava/lang/String;)V", "onKestroPlatformPay jni-java", args);
    env->DeleteLocalRef(javaText);
}

void JavaPlatform::logout() {
    callWithoutArguments("onlogout");
}

JNIEnv* JavaPlatform::environment() const {
    void* env = nullptr;
    // GetEnv does not attach the thread.
    return m_vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

void JavaPlatform::callWithoutArguments(const char* method) const {
    if (JNIEnv* env = environment()) callActivity(env, method, "()V", "jni-java", nullptr);
}
