#pragma once

namespace klarvis {

// Makes the multimedia backend's GStreamer preview show the newest camera frame whenever the
// window takes one. Its preview sink otherwise waits for each frame's clock time and drops a
// frame that reaches it late; a live camera under load reaches it late every time, so not one
// frame is shown while the camera runs on. Here the sink shows each frame as it comes (no clock
// sync, no lateness drops), and the queue in front of it holds one frame, the newest, instead
// of a second's worth. Applies to every pipeline built after the first call; GUI thread.
void tuneLivePreviews();

} // namespace klarvis
