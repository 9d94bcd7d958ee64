/*
 * Lays a picture out at screen size and installs it as the X root window's background.
 * ComposeRootBackground draws it on a black RGB32 canvas, tiled, stretched or centred.
 * SetRootBackground opens its own xcb connection and accepts only 24- or 32-bit, LSB-first screens
 * with 32 bits per pixel, so RGB32 scan lines can be sent unchanged. It then uploads the canvas in
 * bands into a server pixmap, frees the pixmap of an earlier setter, and sets the new one as
 * background and in both root properties. Atom and PixmapProperty wrap the property round trips;
 * failures come back as text, and success as an empty string.
 */
#include "platform/x11_root_background.h"

#include <QPainter>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

QImage ComposeRootBackground(const QImage& picture, QSize screen, int style)
{
    // An empty or oversized size gives a null image, which SetRootBackground reports as lack of
    // memory.
    QImage canvas(screen, QImage::Format_RGB32);
    if (canvas.isNull())
        return {};
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    switch (style) {
    // Style 1 tiles and style 2 stretches; any other value centres.
    case 1:
        // Image by image: a QPixmap would need the display's connection.
        for (int y = 0; y < screen.height() && !picture.isNull(); y += picture.height())
            for (int x = 0; x < screen.width(); x += picture.width())
                painter.drawImage(x, y, picture);
        break;
    case 2:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The stretch fills the whole canvas and does not keep the picture's aspect ratio.
        painter.drawImage(canvas.rect(), picture);
        break;
    default:
        // A larger picture gets negative offsets and is cut evenly: 2000 pixels wide on 1920
        // starts at x = -40.
        painter.drawImage((screen.width() - picture.width()) / 2, (screen.height() - picture.height()) / 2,
                          picture);
        break;
    }
    return canvas;
}

namespace {

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
template <class T>
struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name, bool create)
{
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, create ? 0 : 1, uint16_t(strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The pixmap a root property names, or none.
xcb_pixmap_t PixmapProperty(xcb_connection_t* c, xcb_window_t root, xcb_atom_t atom)
{
    if (atom == XCB_ATOM_NONE)
        return XCB_NONE;
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom, XCB_ATOM_PIXMAP, 0, 1), nullptr));
    // The first 32-bit value is read only after the type, the format and the length have been
    // checked.
    if (!reply || reply->type != XCB_ATOM_PIXMAP || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

QString SetRootBackground(const QImage& picture, int style)
{
    // A connection of our own: its resources are kept when it closes, which
    // must not happen to the program's main connection.
    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = connection.get();
    // xcb_connect returns a connection object even when it fails, so its error state has to be
    // checked.
    if (xcb_connection_has_error(c))
        return QStringLiteral("no X display");
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Only the first screen is used.
    xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    if (!screen)
        return QStringLiteral("no X screen");
    if ((screen->root_depth != 24 && screen->root_depth != 32) || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return QStringLiteral("the X screen's colour depth is not supported");
    bool fourBytes = false;
    // When several formats share the root depth, the last one listed decides.
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem; xcb_format_next(&formats))
        if (formats.data->depth == screen->root_depth)
            fourBytes = formats.data->bits_per_pixel == 32;
    if (!fourBytes)
        return QStringLiteral("the X screen's pixel format is not supported");

    // RGB32 stores each pixel as four bytes, B, G, R and unused, in memory. On an LSB-first 32-bit
    // screen that is the server's pixel layout.
    const QImage canvas = ComposeRootBackground(picture.convertToFormat(QImage::Format_RGB32),
                                                QSize(screen->width_in_pixels, screen->height_in_pixels), style);
    if (canvas.isNull())
        return QStringLiteral("no memory for the screen's picture");

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, uint16_t(canvas.width()),
                      uint16_t(canvas.height()));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In bands that fit in one request.
    const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4 - 64;
    const int rowBytes = canvas.width() * 4;
    const int bandRows = std::max(1, int(maxBytes / uint32_t(rowBytes)));
    for (int y = 0; y < canvas.height(); y += bandRows) {
        const int rows = std::min(bandRows, canvas.height() - y);
        QByteArray band;
        band.reserve(rows * rowBytes);
        for (int r = 0; r < rows; ++r)
            band.append(reinterpret_cast<const char*>(canvas.constScanLine(y + r)), rowBytes);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(canvas.width()), uint16_t(rows), 0,
                      int16_t(y), 0, screen->root_depth, uint32_t(band.size()),
                      reinterpret_cast<const uint8_t*>(band.constData()));
    }
    xcb_free_gc(c, gc);

    const xcb_atom_t rootPmap = Atom(c, "_XROOTPMAP_ID", true);
    const xcb_atom_t esetroot = Atom(c, "ESETROOT_PMAP_ID", true);
    // The pixmap an earlier setter kept alive: its client's resources go now.
    const xcb_pixmap_t old = PixmapProperty(c, screen->root, esetroot);
    // The old pixmap is killed only when both properties name it, as this function itself leaves
    // them.
    if (old != XCB_NONE && old == PixmapProperty(c, screen->root, rootPmap))
        xcb_kill_client(c, old);

    const uint32_t background = pixmap;
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &background);
    // A width and height of 0 clear the whole window, which repaints it with the new background.
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, rootPmap, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, esetroot, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    // Retaining permanently keeps the pixmap after disconnect and lets a later setter free it with
    // xcb_kill_client.
    xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A round trip, so that every request reached the server.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // Any error on the connection means some request may not have been carried out.
    if (xcb_connection_has_error(c))
        return QStringLiteral("the X connection failed");
    return {};
}
