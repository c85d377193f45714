package org.keltra;

/** The calls through which the platform's side talks to the game. */
public final class ExHelper {
    private ExHelper() {}

    public static native void setIMEI(String imei);

    public static native String getMerchantID();

    public static native String getAppID();

    /** A secret: never log or show it. */
    public static native String getAppKey();

    /** Delivers a platform login. Only on the thread that runs the frames. */
    public static native void loginCallback(String account, String displayName, String token);
}
