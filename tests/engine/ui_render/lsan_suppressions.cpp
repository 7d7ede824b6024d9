// Mesa's software rasteriser keeps compiled shaders and driver state for the life of the
// process; the leak checker is told that this memory is the driver's, not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libEGL_mesa\n"
         "leak:swrast_dri\n"
         "leak:libdrm\n"
         "leak:libglapi\n";
}

// Run on its own, this suite's frame makes Mesa's rasteriser threads outlive the test, and the
// leak checker's tracer crashes on them at exit. The pixels are what this suite checks; leaks
// in the same code are covered by the render suite.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
