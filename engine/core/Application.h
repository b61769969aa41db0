#pragma once
// Application-wide requests and facts: quitting, the window's focus, the platform the game runs on.
namespace vk {

class Application {
public:
    /// Asks the main loop to stop after this frame.
    static void quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    static bool quitRequested() { return quitRequested_; }
    static int exitCode() { return exitCode_; }
    /// True on phones and tablets, where the touch buttons show by default.
    static bool isMobile() { return mobile_; }
    static void setMobile(bool on) { mobile_ = on; }
    /// Whether the game's window has the input focus; a headless run always has it.
    static bool hasFocus() { return focused_; }
    /// Set by the platform as the window gains or loses the focus.
    static void setFocus(bool on) { focused_ = on; }
    /// Set by the platform for the frame after the host hid the game (a browser tab sent to the
    /// background): the game pauses then.
    static void setHiddenBeforeFrame(bool on) { hidden_ = on; }
    static bool hiddenBeforeFrame() { return hidden_; }
    static void reset() { quitRequested_ = false, exitCode_ = 0, hidden_ = false, focused_ = true; }

private:
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline bool mobile_ = false;
    static inline bool focused_ = true;
    static inline bool hidden_ = false;
};

}  // namespace vk
