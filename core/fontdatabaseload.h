#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zavevu {

// The first font the program asks for makes fontconfig read its
// configuration (some fifty files of XML rules) and map its caches, and Qt
// then lists every font of the system: 35 M instructions, half of what
// start-up to the first frame cost, and what a first window would pay if it
// came first. The main window's first frame needs no font (its captions were
// drawn at build time, core/drawncaptions.h), so both are done on a thread
// of their own while Qt starts and the window is built and painted.
// Nothing else differs: Qt finds them done, as it would after doing them.
class FontDatabaseLoad {
public:
    // Starts fontconfig's set-up; made before the application.
    FontDatabaseLoad();
    ~FontDatabaseLoad();
    FontDatabaseLoad(const FontDatabaseLoad &) = delete;
    FontDatabaseLoad &operator=(const FontDatabaseLoad &) = delete;

    // The application exists: Qt's list of fonts may be made.
    void applicationReady();
    // Waits for the thread; called before the application goes.
    void finish();

    // False while a load runs: work on fonts would wait for it, or do it
    // a second time.
    static bool ready();
    // Waits until no load runs: a window about to be made (and to ask for
    // fonts) waits for the list rather than make it a second time.
    static void waitUntilReady();

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_applicationReady = false;
    bool m_finishing = false;
};

} // namespace zavevu
