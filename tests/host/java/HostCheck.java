package org.keltra;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** Starts the game headless in this virtual machine and sees every call cross in both directions. */
public final class HostCheck {
    private static final int STATUS_NONE = 0;
    private static final int STATUS_LOADING = 1;

    private static native void makeUpCalls();

    private static native int status();

    private static native String imei();

    private static native void pauseDirector();

    private static native boolean isRunning();

    public static void main(String[] args) throws Exception {
        Path profile = Path.of(args[1]);
        Files.deleteIfExists(profile.resolve("unfree.txt"));
        // First, so that the probe and the game are bound together and share their singletons.
        System.loadLibrary("keltra-probe");
        KeltraActivity activity = new KeltraActivity();

        activity.start(args[0], profile.toString(), true);
        expect("the status after the launch", STATUS_LOADING, status());
        expect("a frame", true, activity.runFrame());
        checkDownCalls();
        checkLifeCycle(activity);
        checkUpCalls(activity);

        activity.finish();
        expect("the status after the shutdown", STATUS_NONE, status());
        expect("unfree.txt", true, Files.exists(profile.resolve("unfree.txt")));
    }

    private static void checkDownCalls() {
        ExHelper.setIMEI("490154203237518");
        expect("the IMEI", "490154203237518", imei());
        expect("the merchant id", "415", ExHelper.getMerchantID());
        expect("the application id", "666", ExHelper.getAppID());
        expect("the application key", true, ExHelper.getAppKey().equals(System.getenv("KELTRA_APP_KEY")));
    }

    private static void checkLifeCycle(KeltraActivity activity) {
        KeltraRenderer renderer = new KeltraRenderer();
        renderer.nativeOnPause();
        expect("running in the background", false, isRunning());
        renderer.nativeInit(960, 640);
        renderer.nativeOnResume();
        expect("running in the foreground", true, isRunning());
        expect("a frame in the restored context", true, activity.runFrame());
    }

    private static void checkUpCalls(KeltraActivity activity) {
        List<String> notices = new ArrayList<>();
        KeltraActivity.notices = notices::add;
        pauseDirector();
        makeUpCalls();
        expect("the up-calls",
               List.of("Logging in as " + System.getProperty("user.name"), "Member centre of application 666",
                       "Payment of 6.5 to merchant 415: role 17", "Logged out"),
               notices);
        expect("running while the dialog is open", false, isRunning());
        activity.runFrame();
        expect("running after the login's answer", true, isRunning());
    }

    private static void expect(String what, Object expected, Object actual) {
        if (!expected.equals(actual)) {
            throw new AssertionError(what + ": expected " + expected + " but got " + actual);
        }
    }
}
