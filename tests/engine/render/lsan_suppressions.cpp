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
