package org.sniper.game;

import android.app.Activity;
import android.content.Intent;
import android.util.Log;

/**
 * The share plug-in the game calls by name: hands the game's share texts to Android's share
 * sheet. The game turns the screen to portrait around the call and back to landscape after.
 */
public final class SharePlugin {
    private SharePlugin() {}

    /** @param handle the game's one-word title, @param subject the subject line, @param text the message */
    public static void share(String handle, String subject, String text) {
        Activity activity = SniperActivity.currentActivity;
        if (activity == null) {
            Log.w("sniper", "share: no activity");
            return;
        }
        Intent send = new Intent(Intent.ACTION_SEND);
        send.setType("text/plain");
        send.putExtra(Intent.EXTRA_SUBJECT, subject);
        send.putExtra(Intent.EXTRA_TEXT, text);
        activity.runOnUiThread(() -> activity.startActivity(Intent.createChooser(send, handle)));
    }
}
