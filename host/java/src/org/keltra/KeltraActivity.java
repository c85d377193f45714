package org.keltra;

import java.util.ArrayDeque;
import java.util.Queue;
import java.util.function.Consumer;

/**
 * A minimal host: it loads the library, runs its frames and answers its calls in place of a platform SDK.
 * The login dialog answers with the user's name and the token in the variable KELTRA_PLATFORM_TOKEN.
 *
 * <p>java -Djava.library.path=build/lib -jar build/lib/keltra-host.jar build [PROFILE]
 */
public final class KeltraActivity {
    private static final int WIDTH = 960;
    private static final int HEIGHT = 640;

    /** Where the stand-in says what a platform would have shown. */
    static Consumer<String> notices = System.out::println;

    /** Answers wait for the next frame, so that the game is never entered from inside its own call. */
    private static final Queue<Runnable> answers = new ArrayDeque<>();

    private final KeltraRenderer renderer = new KeltraRenderer();

    static {
        System.loadLibrary("keltra");
        System.loadLibrary("keltra-surface");
    }

    public static void main(String[] args) {
        if (args.length < 1 || args.length > 2) {
            System.err.println("Arguments: FOLDER_THAT_HOLDS_DATAS [PROFILE_FOLDER]");
            System.exit(2);
        }
        KeltraActivity activity = new KeltraActivity();
        activity.start(args[0], args.length > 1 ? args[1] : "", false);
        while (activity.runFrame()) {
            // The surface paces the frames.
        }
        activity.finish();
    }

    void start(String resourceRoot, String profile, boolean headless) {
        Surface.open(resourceRoot, profile, WIDTH, HEIGHT, headless);
        // A desktop has no IMEI; the game then uses its default.
        ExHelper.setIMEI("");
        renderer.nativeInit(WIDTH, HEIGHT);
    }

    boolean runFrame() {
        while (!answers.isEmpty()) {
            answers.remove().run();
        }
        if (Surface.isMinimised()) {
            renderer.nativeOnPause();
        } else {
            renderer.nativeOnResume();
        }
        return Surface.runFrame();
    }

    void finish() {
        renderer.nativeShutdown();
        Surface.close();
    }

    // The library looks the following methods up by name and signature.

    public static void onLoginDialog() {
        String user = System.getProperty("user.name");
        notices.accept("Logging in as " + user);
        answers.add(() -> ExHelper.loginCallback(user, user, System.getenv("KELTRA_PLATFORM_TOKEN")));
    }

    public static void onMemberCenterDialog() {
        notices.accept("Member centre of application " + ExHelper.getAppID());
    }

    public static void PlatformPay(float amount, String text) {
        notices.accept("Payment of " + amount + " to merchant " + ExHelper.getMerchantID() + ": " + text);
    }

    public static void onlogout() {
        notices.accept("Logged out");
    }
}
