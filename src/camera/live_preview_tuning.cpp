#include "camera/live_preview_tuning.h"

#include <QDebug>
#include <QStringList>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <atomic>
#include <cstring>

namespace klarvis {

namespace {

// The names the multimedia backend gives its preview's elements.
constexpr const char* kPreviewQueueName = "videoQueue";
constexpr const char* kPreviewSinkType = "QGstVideoRendererSink";

// Whether each part was found and tuned at least once (any thread; the log line goes with the
// first): the sink, the output's queue ("videoQueue"), and the queue in the sink's own bin, the
// one right in front of it (the backend makes it without a name).
std::atomic<bool> g_sinkTuned{false};
std::atomic<bool> g_outputQueueTuned{false};
std::atomic<bool> g_sinkQueueTuned{false};
std::atomic<bool> g_missingWarned{false};
// Frames that reached a preview sink, counted at its input, before the sink hands them on; and
// frames that left the camera for the preview, counted where they enter the output's queue.
std::atomic<quint64> g_sinkFrames{0};
std::atomic<quint64> g_outputFrames{0};
constexpr const char* kCountedKey = "klarvis-frames-counted";

GstPadProbeReturn countFrame(GstPad*, GstPadProbeInfo*, gpointer counter)
{
    static_cast<std::atomic<quint64>*>(counter)->fetch_add(1, std::memory_order_relaxed);
    return GST_PAD_PROBE_OK;
}

// Counts the frames that come to the element; once per element (the hook sees it at every
// addition).
void countFramesAt(GstElement* element, std::atomic<quint64>& counter)
{
    if (g_object_get_data(G_OBJECT(element), kCountedKey))
        return;
    GstPad* pad = gst_element_get_static_pad(element, "sink");
    if (!pad)
        return;
    g_object_set_data(G_OBJECT(element), kCountedKey, GINT_TO_POINTER(1));
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countFrame, &counter, nullptr);
    gst_object_unref(pad);
}

bool isQueue(GstElement* element)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory && std::strcmp(GST_OBJECT_NAME(factory), "queue") == 0;
}

bool isPreviewSink(GstElement* element)
{
    return std::strcmp(G_OBJECT_TYPE_NAME(element), kPreviewSinkType) == 0 && GST_IS_BASE_SINK(element);
}

// Holds one frame, the newest: leaky downstream, the oldest frame goes.
void holdNewestFrame(GstElement* queue, std::atomic<bool>& tuned, const char* what)
{
    gst_util_set_object_arg(G_OBJECT(queue), "leaky", "downstream");
    g_object_set(queue, "max-size-buffers", 1u, "max-size-bytes", 0u, "max-size-time", guint64(0), nullptr);
    if (!tuned.exchange(true))
        qInfo().noquote() << "[camera] Vorschau abgestimmt:" << what << "haelt ein Bild, das neueste (leaky downstream)";
}

// The queues among the direct children of the sink's bin: what feeds the sink.
void tuneSinkQueues(GstElement* sink)
{
    GstObject* parent = gst_object_get_parent(GST_OBJECT(sink));
    if (!parent)
        return;
    if (GST_IS_BIN(parent)) {
        GstIterator* it = gst_bin_iterate_elements(GST_BIN(parent));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            auto* element = GST_ELEMENT(g_value_get_object(&item));
            if (isQueue(element))
                holdNewestFrame(element, g_sinkQueueTuned, "die Warteschlange vor der Senke");
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
    }
    gst_object_unref(parent);
}

void tuneElement(GstElement* element)
{
    if (isPreviewSink(element)) {
        g_object_set(element, "sync", FALSE, "qos", FALSE, nullptr);
        if (!g_sinkTuned.exchange(true))
            qInfo().noquote() << "[camera] Vorschau abgestimmt:" << kPreviewSinkType
                              << "zeigt jedes Bild sofort (sync und qos aus)";
        tuneSinkQueues(element);
        countFramesAt(element, g_sinkFrames);
        return;
    }
    if (!isQueue(element))
        return;
    gchar* name = gst_element_get_name(element);
    const bool preview = name && std::strcmp(name, kPreviewQueueName) == 0;
    g_free(name);
    if (preview) {
        holdNewestFrame(element, g_outputQueueTuned, kPreviewQueueName);
        countFramesAt(element, g_outputFrames);
    }
}

void tuneTree(GstElement* element)
{
    tuneElement(element);
    if (!GST_IS_BIN(element))
        return;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(element));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        tuneElement(GST_ELEMENT(g_value_get_object(&item)));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
}

// Emission hook of GstBin::element-added: runs for every bin of the process, on the thread
// that adds the element. The whole pipeline is looked at, since the preview's parts may have
// joined it before the hook was installed (a capture session builds them when it is made).
gboolean onElementAdded(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0]))
        return TRUE;
    auto* bin = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (!bin || !GST_IS_ELEMENT(bin))
        return TRUE;
    GstObject* top = GST_OBJECT(gst_object_ref(bin));
    while (GstObject* parent = gst_object_get_parent(top)) {
        gst_object_unref(top);
        top = parent;
    }
    tuneTree(GST_ELEMENT(top));
    gst_object_unref(top);
    return TRUE;
}

} // namespace

void tuneLivePreviews()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    const guint signal = g_signal_lookup("element-added", GST_TYPE_BIN);
    if (signal == 0) {
        qWarning().noquote() << "[camera] GStreamer ohne element-added: Vorschau bleibt ungetunt";
        return;
    }
    g_signal_add_emission_hook(signal, 0, onElementAdded, nullptr, nullptr);
}

quint64 previewSinkFrames()
{
    return g_sinkFrames.load(std::memory_order_relaxed);
}

quint64 previewOutputFrames()
{
    return g_outputFrames.load(std::memory_order_relaxed);
}

void checkLivePreviewTuned()
{
    const bool sink = g_sinkTuned.load();
    const bool outputQueue = g_outputQueueTuned.load();
    const bool sinkQueue = g_sinkQueueTuned.load();
    if ((sink && outputQueue && sinkQueue) || g_missingWarned.exchange(true))
        return;
    QStringList missing;
    if (!sink)
        missing << QStringLiteral("Senke %1").arg(QLatin1String(kPreviewSinkType));
    if (!outputQueue)
        missing << QStringLiteral("Warteschlange %1").arg(QLatin1String(kPreviewQueueName));
    if (!sinkQueue)
        missing << QStringLiteral("Warteschlange vor der Senke");
    qWarning().noquote() << "[camera] Vorschau nicht abgestimmt, im Kamerapfad nicht gefunden:"
                         << missing.join(QStringLiteral(", ")) << "— unter Last kann das Bild stehen bleiben";
}

} // namespace klarvis
