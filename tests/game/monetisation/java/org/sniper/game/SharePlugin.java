package org.sniper.game;

/** A stand-in for the share plug-in: writes down the three texts it would hand to the share sheet. */
public final class SharePlugin {
    private SharePlugin() {}

    public static void share(String handle, String subject, String text) {
        SniperActivity.record("share(" + handle + "|" + subject + "|" + text + ")");
    }
}
