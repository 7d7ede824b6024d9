// Measures how long the game takes to go after its window is closed: it starts skerrow on
// the X display in $DISPLAY, waits for the window and for it to settle, asks the window to
// close the way a window manager's close button does (WM_DELETE_WINDOW), and times the
// moment the process has exited. Prints one line per run and the worst of them.
//
//   Xvfb :93 & DISPLAY=:93 build/rel/bench/close/skerrow_close_timer build/rel/app/skerrow 5
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

Window FindNamed(Display* display, Window window, const char* name) {
  char* title = nullptr;
  if (XFetchName(display, window, &title) && title) {
    bool match = std::strcmp(title, name) == 0;
    XFree(title);
    if (match) return window;
  }
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) found = FindNamed(display, children[i], name);
  if (children) XFree(children);
  return found;
}

void AskToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

// Milliseconds from the close request to the exit, or -1 when the run went wrong.
double OneRun(Display* display, const char* game, const std::string& dataDir) {
  pid_t child = fork();
  if (child == 0) {
    execl(game, game, "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  Window window = 0;
  for (int i = 0; i < 400 && !window; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    window = FindNamed(display, DefaultRootWindow(display), "Skerrow");
  }
  if (!window) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1.0;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));  // booted, the start popup up
  const Clock::time_point asked = Clock::now();
  AskToClose(display, window);
  int status = 0;
  waitpid(child, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s path/to/skerrow [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "skerrow_close_timer: no X display (set DISPLAY, e.g. to an Xvfb)\n");
    return 1;
  }
  char folder[] = "/tmp/skerrow-close-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  double worst = 0.0;
  for (int run = 0; run < runs; ++run) {
    double ms = OneRun(display, argv[1], folder);
    if (ms < 0.0) {
      std::fprintf(stderr, "skerrow_close_timer: run %d failed (no window, or a failing exit)\n", run + 1);
      return 1;
    }
    std::printf("close to exit: %.1f ms\n", ms);
    worst = ms > worst ? ms : worst;
  }
  std::printf("worst of %d: %.1f ms\n", runs, worst);
  XCloseDisplay(display);
  return 0;
}
