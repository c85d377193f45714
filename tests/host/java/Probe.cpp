// The natives of the Java host's check: they make the game call out and show what has arrived in it.
#include "Classes/Keltra.h"
#include "Classes/login/UserData.h"
#include "Classes/platform/JniString.h"
#include "Classes/platform/Platform.h"
#include "engine/scene/Director.h"

extern "C" {

// The jclass parameter makes these static natives of org.keltra.HostCheck; the exported names have
// to follow that class and its package. 6.5 is exact in a float, so the Java side can compare the
// amount for equality.
JNIEXPORT void JNICALL Java_org_keltra_HostCheck_makeUpCalls(JNIEnv*, jclass) {
    onOpenKestroLoginDialog();
    onOpenKestroMemberCenterDialog();
    onKestroPlatformPay(6.5f, "role 17");
    onLogout();
}

// Looks for an existing game first, so a check made before there is one gets GBS_NONE.
JNIEXPORT jint JNICALL Java_org_keltra_HostCheck_status(JNIEnv*, jclass) {
    return Keltra::existingInstance() ? Keltra::instance()->getCurrentStatus() : GBS_NONE;
}

JNIEXPORT jstring JNICALL Java_org_keltra_HostCheck_imei(JNIEnv* env, jclass) {
    return toJava(env, UserData::instance()->getPhoneIMEI());
}

JNIEXPORT void JNICALL Java_org_keltra_HostCheck_pauseDirector(JNIEnv*, jclass) {
    engine::Director::instance().pause();
}

// Both conditions are needed, since a paused director does not count as running.
JNIEXPORT jboolean JNICALL Java_org_keltra_HostCheck_isRunning(JNIEnv*, jclass) {
    const engine::Director& director = engine::Director::instance();
    return director.isAnimating() && !director.isPaused();
}
}
