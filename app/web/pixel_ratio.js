// The canvas is drawn at the device's pixel ratio, capped at 2: a phone's denser screens show
// little more at arm's length, but every extra pixel costs fill rate, and holding 60 frames a
// second matters more. SDL sizes the canvas with this number, so the cap holds on every resize.
mergeInto(LibraryManager.library, {
  // SDL, built from its own sources rather than emscripten's bundled copy, opens its audio with
  // two of emscripten's helpers that only the bundled copy would pull in; SDL always asks for
  // the pixel ratio, so they come along with it.
  emscripten_get_device_pixel_ratio__deps: ['$autoResumeAudioContext', '$dynCall'],
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
    return Math.min(ratio, 2.0);
  },
});
