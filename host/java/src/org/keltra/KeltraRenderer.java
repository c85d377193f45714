package org.keltra;

/** The game's life cycle. All on the thread that owns the drawing surface. */
public final class KeltraRenderer {
    /** The first call launches the game; a later one tells it that the graphics context is new. */
    public native void nativeInit(int width, int height);

    public native void nativeOnPause();

    public native void nativeOnResume();

    public native void nativeShutdown();
}
