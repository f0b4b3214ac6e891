package org.sniper.game;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in for the phone's host activity, in the same class and with the same advertising
 * methods as the real one, for the game's JNI host running in a VM inside the test process.
 * Every call is written down with its arguments and its thread; the test reads them with
 * {@link #takeCalls}. The static String methods below the advertising ones are the test's
 * controls (a String result keeps them all one kind of call).
 */
public class SniperActivity {
    /** The running activity, read by the game's host bridge. */
    public static SniperActivity currentActivity;

    /** Delivers a named message (and one text, maybe empty) to the game's bridge object. */
    private static native void nativeSendToGame(String message, String argument);

    private static final List<String> calls = new ArrayList<>();
    private static String failing = "";
    private static String rewardAnswer = "never";
    private static Thread answering;
    private static boolean counting;  // for the benchmarks: count the calls, keep none
    private static long counted;

    static synchronized void record(String call) {
        if (counting) ++counted;
        else calls.add(call + " @" + Thread.currentThread().getName());
    }

    private void request(String method) {
        record(method + "()");
        if (method.equals(failing)) {
            failing = "";
            throw new IllegalStateException("ad layer broke in " + method);
        }
    }

    public void ADShowKaiPing() { request("ADShowKaiPing"); }
    public void ADShowBanner() { request("ADShowBanner"); }
    public void ADShowNative() { request("ADShowNative"); }
    public void ADShowNative_IntervalTime() { request("ADShowNative_IntervalTime"); }
    public void ADShowNative_IntervalNumber() { request("ADShowNative_IntervalNumber"); }
    public void ADShowChaPing() { request("ADShowChaPing"); }
    public void ADShowMobileType() { request("ADShowMobileType"); }
    public void DisableShowBanner() { request("DisableShowBanner"); }
    public void EnableShowBanner() { request("EnableShowBanner"); }
    public void DestroyNativeAd() { request("DestroyNativeAd"); }
    public void SignOutOnlyAccount() { request("SignOutOnlyAccount"); }
    public void MoreExciting() { request("MoreExciting"); }
    public void ADShowQuit() { request("ADShowQuit"); }
    public void YinSiZhengCe() { request("YinSiZhengCe"); }

    /** Answers as set by {@link #answerRewards}: at once, later from a thread of its own, or never. */
    public void ADShowReward(String award) {
        record("ADShowReward(" + award + ")");
        switch (rewardAnswer) {
            case "at once": nativeSendToGame("ReceiveRewardFromAndroid", "Reward"); break;
            case "fail": nativeSendToGame("ReceiveRewardFromAndroid", "reward_fail"); break;
            case "from a thread": answering = sender("ReceiveRewardFromAndroid", "Reward"); answering.start(); break;
            default: break;
        }
    }

    private static Thread sender(String message, String argument) {
        return new Thread(() -> nativeSendToGame(message, argument), "ad-layer");
    }

    // ---- the test's controls ------------------------------------------------------------------

    public static String install() { currentActivity = new SniperActivity(); return ""; }
    public static String uninstall() { currentActivity = null; return ""; }

    /** The calls so far, one a line, and forgets them. */
    public static synchronized String takeCalls() {
        String all = String.join("\n", calls);
        calls.clear();
        return all;
    }

    /** "on": calls are only counted from now on (the benchmarks make millions); the count so far. */
    public static synchronized String countOnly(String on) {
        counting = on.equals("on");
        return String.valueOf(counted);
    }

    /** Sends the same message `times` times over, from this thread. */
    public static String sendMany(String message, String argument, String times) {
        for (int i = Integer.parseInt(times); i > 0; --i) nativeSendToGame(message, argument);
        return "";
    }

    public static String failNext(String method) { failing = method; return ""; }
    public static String answerRewards(String how) { rewardAnswer = how; return ""; }

    /** Waits for the answer a reward request sent from a thread. */
    public static String joinAnswer() throws InterruptedException {
        if (answering != null) answering.join();
        answering = null;
        return "";
    }

    public static String send(String message, String argument) { nativeSendToGame(message, argument); return ""; }
    public static String sendNullArgument(String message) { nativeSendToGame(message, null); return ""; }
    public static String sendNullName(String argument) { nativeSendToGame(null, argument); return ""; }

    /** Sends from a Java thread of its own, and waits for it; returns that thread's name. */
    public static String sendFromThread(String message, String argument) throws InterruptedException {
        Thread t = sender(message, argument);
        t.start();
        t.join();
        return t.getName();
    }

    /** Sends a text made of the given UTF-16 units (in hex), to check what the game hears. */
    public static String sendUnits(String message, String hexUnits) {
        StringBuilder text = new StringBuilder();
        for (String unit : hexUnits.split(" ")) text.append((char) Integer.parseInt(unit, 16));
        nativeSendToGame(message, text.toString());
        return "";
    }

    /** The text as Java holds it: its UTF-16 units in hex, to check what crossed the bridge. */
    public static String units(String text) {
        StringBuilder out = new StringBuilder();
        for (char c : text.toCharArray()) out.append(String.format("%04x ", (int) c));
        return out.toString().trim();
    }
}
