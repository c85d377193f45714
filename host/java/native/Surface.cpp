// The natives of org.keltra.Surface: the engine's window, lent to the Java host.
#include <optional>

#include "Classes/platform/JniString.h"
#include "engine/app/Window.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"

namespace {

// Empty before open, after close and when opening fails. runFrame uses it without a test, so it
// may only be called in between.
std::optional<engine::Window> window;
bool minimised = false;

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_keltra_Surface_open(JNIEnv* env, jclass, jstring resourceRoot,
                                                    jstring profile, jint width, jint height,
                                                    jboolean headless) {
    engine::files::setResourceRoot(fromJava(env, resourceRoot));
    if (const std::string folder = fromJava(env, profile); !folder.empty())
        engine::files::setProfileFolder(folder);
    try {
        window.emplace(engine::Window::Options{"Keltra", width, height, headless == JNI_TRUE});
    } catch (const engine::Window::Error& error) {
        // ThrowNew only leaves the exception pending; Java sees it once this native returns.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

JNIEXPORT jboolean JNICALL Java_org_keltra_Surface_runFrame(JNIEnv*, jclass) {
    engine::Director& director = engine::Director::instance();
    // Events are handled first, so that a close request has reached the director before the result
    // of this call is worked out.
    window->pollEvents({
        .minimised = [] { minimised = true; },
        .restored = [] { minimised = false; },
        .closeRequested = [&director] { director.end(); },
    });
    if (director.runFrame()) window->present();
    // Called even when nothing was presented, so that every pass of the caller's loop goes through
    // the wait.
    window->waitForNextFrame();
    return !director.hasEnded();
}

JNIEXPORT jboolean JNICALL Java_org_keltra_Surface_isMinimised(JNIEnv*, jclass) {
    return minimised;
}

JNIEXPORT void JNICALL Java_org_keltra_Surface_close(JNIEnv*, jclass) {
    window.reset();
}
}
