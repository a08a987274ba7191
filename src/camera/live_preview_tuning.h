#pragma once

#include <QtGlobal>

namespace klarvis {

// Makes the multimedia backend's GStreamer preview show the newest camera frame whenever the
// window takes one. Its preview sink otherwise waits for each frame's clock time and drops a
// frame that reaches it late; a live camera under load reaches it late every time, so not one
// frame is shown while the camera runs on. Here the sink shows each frame as it comes (no clock
// sync, no lateness drops), and the queues in front of it (the output's and the one in the
// sink's own bin) hold one frame, the newest, instead of a second's worth. Applies to every
// pipeline built after the first call; GUI thread. The elements are known by the names the
// multimedia backend gives them: the first tuning of each is logged once, so a log shows that
// the names still match.
void tuneLivePreviews();

// The frames that reached a preview sink of this process so far (any thread), counted where
// they enter the sink, before it hands them on: while this grows, the camera and the path to
// the sink deliver, whether or not the window gets to the frames.
quint64 previewSinkFrames();

// The frames that left the camera for a preview of this process so far (any thread), counted
// where they enter the output's queue, a stage before the sink: while this grows, the camera
// delivers, however long the threads after it are held (0 where the queue was not found). A
// sink that takes nothing leaves this growing too, so it tells the camera's pace, not that the
// path works.
quint64 previewOutputFrames();

// Called once a camera shows in a preview (GUI thread): warns once when the preview's sink or
// its queue was never found (another version of the backend names them otherwise), since the
// preview then lags under load and nothing else would say why.
void checkLivePreviewTuned();

} // namespace klarvis
