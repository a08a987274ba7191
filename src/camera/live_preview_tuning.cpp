#include "camera/live_preview_tuning.h"

#include <QDebug>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <cstring>

namespace klarvis {

namespace {

// The names the multimedia backend gives its preview's elements.
constexpr const char* kPreviewQueueName = "videoQueue";
constexpr const char* kPreviewSinkType = "QGstVideoRendererSink";

void tuneElement(GstElement* element)
{
    const char* typeName = G_OBJECT_TYPE_NAME(element);
    if (std::strcmp(typeName, kPreviewSinkType) == 0 && GST_IS_BASE_SINK(element)) {
        g_object_set(element, "sync", FALSE, "qos", FALSE, nullptr);
        return;
    }
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || std::strcmp(GST_OBJECT_NAME(factory), "queue") != 0)
        return;
    gchar* name = gst_element_get_name(element);
    const bool preview = name && std::strcmp(name, kPreviewQueueName) == 0;
    g_free(name);
    if (preview) {
        // 2: leaky downstream, the oldest frame goes.
        gst_util_set_object_arg(G_OBJECT(element), "leaky", "downstream");
        g_object_set(element, "max-size-buffers", 1u, "max-size-bytes", 0u, "max-size-time", guint64(0), nullptr);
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

} // namespace klarvis
