package org.sniper.game;

import android.app.AlertDialog;
import android.content.Intent;
import android.content.res.AssetManager;
import android.net.Uri;
import android.os.Bundle;
import android.util.Log;
import android.view.WindowManager;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

import org.libsdl.app.SDLActivity;

/**
 * The game's host activity. SDL's glue runs the game (libsniper_android.so) on its own thread;
 * the game calls the advertising methods below by name on {@link #currentActivity} and hears the
 * answers through {@link #nativeSendToGame}. No advertising network is linked into this build:
 * each request is logged, the quit dialog and the privacy page are real, and a reward video is
 * answered as failed, so a paused game resumes. A publisher's ad layer replaces these bodies.
 */
public class SniperActivity extends SDLActivity {
    private static final String TAG = "sniper";
    private static final String ASSETS_FOLDER = "assets";   // below the app's files folder
    private static final String PACKED_FOLDER = "sniper";   // below the APK's assets

    /** The running activity, read by the game's host bridge. */
    public static SniperActivity currentActivity;

    /** Delivers a named message (and one text, maybe empty) to the game's bridge object. */
    private static native void nativeSendToGame(String message, String argument);

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        currentActivity = this;
        unpackAssets();
        super.onCreate(savedInstanceState);
        getWindow().addFlags(WindowManager.LayoutParams.FLAG_KEEP_SCREEN_ON);
    }

    @Override
    protected void onDestroy() {
        if (currentActivity == this) currentActivity = null;
        super.onDestroy();
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "sniper_android"};
    }

    /** The game's data comes from the unpacked assets; its progress store lives in the app's data folder. */
    @Override
    protected String[] getArguments() {
        return new String[] {
            "--asset-dir", new File(getFilesDir(), ASSETS_FOLDER).getAbsolutePath(),
            "--data-dir", getFilesDir().getAbsolutePath(),
        };
    }

    // ---- advertising requests from the game -------------------------------------------------

    public void ADShowKaiPing() { noAdNetwork("ADShowKaiPing"); }
    public void ADShowBanner() { noAdNetwork("ADShowBanner"); }
    public void ADShowNative() { noAdNetwork("ADShowNative"); }
    public void ADShowNative_IntervalTime() { noAdNetwork("ADShowNative_IntervalTime"); }
    public void ADShowNative_IntervalNumber() { noAdNetwork("ADShowNative_IntervalNumber"); }
    public void ADShowChaPing() { noAdNetwork("ADShowChaPing"); }
    public void ADShowMobileType() { noAdNetwork("ADShowMobileType"); }
    public void DisableShowBanner() { noAdNetwork("DisableShowBanner"); }
    public void EnableShowBanner() { noAdNetwork("EnableShowBanner"); }
    public void DestroyNativeAd() { noAdNetwork("DestroyNativeAd"); }
    public void SignOutOnlyAccount() { noAdNetwork("SignOutOnlyAccount"); }
    public void MoreExciting() { noAdNetwork("MoreExciting"); }

    /** Every reward request is answered; without an ad network it is a failed video. */
    public void ADShowReward(String award) {
        noAdNetwork("ADShowReward:" + award);
        nativeSendToGame("ReceiveRewardFromAndroid", "fail: no ad network in this build");
    }

    /** The host's quit dialog. */
    public void ADShowQuit() {
        runOnUiThread(() -> new AlertDialog.Builder(this)
                .setMessage(R.string.quit_question)
                .setPositiveButton(R.string.quit_yes, (dialog, which) -> finish())
                .setNegativeButton(R.string.quit_no, null)
                .show());
    }

    /** The privacy-policy page, in the browser. */
    public void YinSiZhengCe() {
        Uri page = Uri.parse(getString(R.string.privacy_url));
        runOnUiThread(() -> startActivity(new Intent(Intent.ACTION_VIEW, page)));
    }

    private static void noAdNetwork(String request) {
        Log.i(TAG, request + " (no ad network in this build)");
    }

    // ---- packed assets -------------------------------------------------------------------------

    /**
     * The game reads its data files from one folder (--asset-dir). The APK's assets are not files,
     * so they are copied out once per installed version into the app's own files folder.
     */
    private void unpackAssets() {
        File root = new File(getFilesDir(), ASSETS_FOLDER);
        File stamp = new File(root, ".version");
        String version = String.valueOf(installedVersion());
        if (stamp.exists() && version.equals(readText(stamp))) return;
        try {
            copyAssetFolder(getAssets(), PACKED_FOLDER, root);
            writeText(stamp, version);
        } catch (IOException e) {
            Log.e(TAG, "could not unpack the game's data: " + e);
        }
    }

    private long installedVersion() {
        try {
            return getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime;
        } catch (Exception e) {
            return 0;
        }
    }

    private static void copyAssetFolder(AssetManager assets, String from, File to) throws IOException {
        String[] names = assets.list(from);
        if (names == null || names.length == 0) {
            copyAsset(assets, from, to);
            return;
        }
        if (!to.isDirectory() && !to.mkdirs()) throw new IOException("cannot create " + to);
        for (String name : names) {
            copyAssetFolder(assets, from + "/" + name, new File(to, name));
        }
    }

    private static void copyAsset(AssetManager assets, String from, File to) throws IOException {
        File partial = new File(to.getPath() + ".part");
        try (InputStream in = assets.open(from); OutputStream out = new FileOutputStream(partial)) {
            byte[] buffer = new byte[65536];
            for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
        }
        if (!partial.renameTo(to)) throw new IOException("cannot write " + to);
    }

    private static String readText(File file) {
        try (InputStream in = new java.io.FileInputStream(file)) {
            byte[] bytes = new byte[64];
            int n = in.read(bytes);
            return n > 0 ? new String(bytes, 0, n, "UTF-8") : "";
        } catch (IOException e) {
            return "";
        }
    }

    private static void writeText(File file, String text) throws IOException {
        try (OutputStream out = new FileOutputStream(file)) {
            out.write(text.getBytes("UTF-8"));
        }
    }
}
