package org.keltra;

/** The window that the game draws in, which on a phone the system would provide. */
final class Surface {
    private Surface() {}

    /** Throws IllegalStateException when there can be no window. An empty profile means the default one. */
    static native void open(String resourceRoot, String profile, int width, int height, boolean headless);

    /** Delivers input and draws one frame. False once the window was closed or the game has quit. */
    static native boolean runFrame();

    static native boolean isMinimised();

    static native void close();
}
