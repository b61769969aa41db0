#pragma once
// Application-wide requests: quitting, and the platform the game runs on.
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
    static void reset() { quitRequested_ = false, exitCode_ = 0; }

private:
    static inline bool quitRequested_ = false;
    static inline int exitCode_ = 0;
    static inline bool mobile_ = false;
};

}  // namespace vk
