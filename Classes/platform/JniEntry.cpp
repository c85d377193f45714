// The library's JNI entry points: the natives of org.keltra.KeltraRenderer and org.keltra.ExHelper.
#include <jni.h>

#include "Classes/platform/GameEntry.h"
#include "Classes/platform/JavaPlatform.h"
#include "Classes/platform/JniString.h"

extern "C" {

// The VM calls this when it loads the library, so the platform is installed before any native
// below can run. The object is static because Platform keeps only its address. The version
// returned is the one that JavaPlatform asks GetEnv for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    static JavaPlatform platform(vm);
    Platform::install(&platform);
    return JNI_VERSION_1_4;
}

// Java may call this again for a new surface; onSurfaceCreated() tells a launch from a restore.
JNIEXPORT void JNICALL Java_org_keltra_KeltraRenderer_nativeInit(JNIEnv*, jobject, jint width, jint height) {
    game::onSurfaceCreated(width, height);
}

JNIEXPORT void JNICALL Java_org_keltra_KeltraRenderer_nativeOnPause(JNIEnv*, jobject) {
    game::enterBackground();
}

JNIEXPORT void JNICALL Java_org_keltra_KeltraRenderer_nativeOnResume(JNIEnv*, jobject) {
    game::enterForeground();
}

JNIEXPORT void JNICALL Java_org_keltra_KeltraRenderer_nativeShutdown(JNIEnv*, jobject) {
    game::shutdown();
}

// fromJava() turns a null string into an empty one, so no null goes on to the game.
JNIEXPORT void JNICALL Java_org_keltra_ExHelper_setIMEI(JNIEnv* env, jclass, jstring imei) {
    game::setIMEI(fromJava(env, imei));
}

// The local reference becomes the Java caller's result, so it must not be deleted here.
JNIEXPORT jstring JNICALL Java_org_keltra_ExHelper_getMerchantID(JNIEnv* env, jclass) {
    return toJava(env, game::merchantID());
}

JNIEXPORT jstring JNICALL Java_org_keltra_ExHelper_getAppID(JNIEnv* env, jclass) {
    return toJava(env, game::appID());
}

JNIEXPORT jstring JNICALL Java_org_keltra_ExHelper_getAppKey(JNIEnv* env, jclass) {
    return toJava(env, game::appKey());
}

JNIEXPORT void JNICALL Java_org_keltra_ExHelper_loginCallback(JNIEnv* env, jclass, jstring account,
                                                              jstring displayName, jstring token) {
    game::loginCallback(fromJava(env, account), fromJava(env, displayName), fromJava(env, token));
}
}
