#pragma once
// The demo's UI on top of its 3D scene: a caption, a filled power bar at the right edge, a
// popup card with a message and a big button, laid out for a portrait phone.

namespace Content {

class DemoOverlay {
 public:
  /// Builds the overlay's canvas; call from the demo scene's builder.
  static void Build();
};

}  // namespace Content
