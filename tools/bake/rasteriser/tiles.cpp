// Renders SVG drawings, trims them and measures them.
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "commands.h"
#include "picture.h"

namespace pup {
namespace {

// Clear texels left around trimmed ink, so that a turned sprite has smooth edges.
constexpr int kMargin = 1;
// Shadows and glows stay below this alpha, and so out of a collider.
constexpr uint32_t kSolidAlpha = 160;
constexpr int kThreads = 4;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

struct Request {
    std::string tile;
    double density = 1;
    RsvgRectangle frame = {};
};

void ThrowIf(GError* error) {
    if (!error) return;
    std::string message = error->message;
    g_error_free(error);
    std::replace(message.begin(), message.end(), '\n', ' ');
    throw std::runtime_error(message);
}

// The drawing in a document of its own. Every masked or faded group costs a picture of the document's size, so a
// document is never larger than what is rendered.
Handle Open(const std::string& tile, const std::string& attributes, const std::string& style = "") {
    const std::string name = tile + ".svg";
    std::ostringstream document;
    document << "<svg xmlns='http://www.w3.org/2000/svg' " << attributes << "><style>" << style << "</style><g>"
             << std::ifstream(name).rdbuf();
    document.clear();  // An empty drawing fails the stream.
    document << "</g></svg>";
    const std::string text = document.str();
    GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    GFile* base = g_file_new_for_path(name.c_str());
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
                  g_object_unref);
    g_object_unref(base);
    g_object_unref(stream);
    ThrowIf(error);
    return handle;
}

// A frame of whole texels that holds all the ink; clipped shapes can make it larger than need be.
RsvgRectangle LooseFrame(const std::string& tile, double density) {
    // What a mask is drawn with would count as ink.
    const Handle handle = Open(tile, "width='1' height='1'", "g { mask: none }");
    const RsvgRectangle viewport = {0, 0, 1, 1};
    GError* error = nullptr;
    RsvgRectangle ink = {};
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIf(error);
    constexpr int kSlack = kMargin + 2;
    const double left = std::floor(ink.x * density) - kSlack;
    const double top = std::floor(ink.y * density) - kSlack;
    const double right = std::ceil((ink.x + ink.width) * density) + kSlack;
    const double bottom = std::ceil((ink.y + ink.height) * density) + kSlack;
    return {left / density, top / density, (right - left) / density, (bottom - top) / density};
}

Picture Render(const std::string& tile, const RsvgRectangle& frame, double density) {
    Picture picture(std::max(1L, std::lround(frame.width * density)),
                    std::max(1L, std::lround(frame.height * density)));
    std::ostringstream attributes;
    attributes << std::fixed << "width='" << picture.Width() << "' height='" << picture.Height() << "' viewBox='"
               << frame.x << ' ' << frame.y << ' ' << frame.width << ' ' << frame.height
               << "' preserveAspectRatio='none'";
    const Handle handle = Open(tile, attributes.str());
    const RsvgRectangle viewport = {0, 0, static_cast<double>(picture.Width()), static_cast<double>(picture.Height())};
    cairo_t* context = cairo_create(picture.Surface());
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    ThrowIf(error);
    cairo_surface_flush(picture.Surface());
    return picture;
}

// The first texel of a row with at least this alpha, and the one after the last; equal when there is none.
std::pair<int, int> Span(const Picture& picture, int row, uint32_t alpha) {
    int first = 0;
    int end = picture.Width();
    while (first < end && picture.Alpha(first, row) < alpha) ++first;
    while (first < end && picture.Alpha(end - 1, row) < alpha) --end;
    return {first, end};
}

// Cuts the picture, and its frame with it, down to the ink and a margin.
void Trim(Picture& picture, RsvgRectangle& frame, double density) {
    int left = picture.Width();
    int top = picture.Height();
    int right = 0;
    int bottom = 0;
    for (int row = 0; row < picture.Height(); ++row) {
        const auto [first, end] = Span(picture, row, 1);
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, row);
        bottom = row + 1;
    }
    if (bottom == 0) throw std::runtime_error("nothing is drawn");
    Picture trimmed(right - left + 2 * kMargin, bottom - top + 2 * kMargin);
    for (int row = top; row < bottom; ++row) {
        std::copy_n(&picture.At(left, row), right - left, &trimmed.At(kMargin, row - top + kMargin));
    }
    frame = {frame.x + (left - kMargin) / density, frame.y + (top - kMargin) / density, trimmed.Width() / density,
             trimmed.Height() / density};
    picture = std::move(trimmed);
}

std::string Describe(const Picture& picture, const RsvgRectangle& frame) {
    const uint32_t* texels = &picture.At(0, 0);
    const bool opaque = std::all_of(texels, texels + static_cast<ptrdiff_t>(picture.Width()) * picture.Height(),
                                    [](uint32_t texel) { return texel >> 24 == 255; });
    std::ostringstream answer;
    answer << std::fixed << frame.x << ' ' << frame.y << ' ' << frame.x + frame.width << ' ' << frame.y + frame.height
           << ' ' << picture.Width() << ' ' << picture.Height() << ' ' << opaque;
    for (int row = 0; row < picture.Height(); ++row) {
        const auto [first, end] = Span(picture, row, kSolidAlpha);
        if (first < end) answer << ' ' << row << ' ' << first << ' ' << end;
    }
    return answer.str();
}

std::string Answer(const Request& request) try {
    const bool trim = request.frame.width == 0;
    RsvgRectangle frame = trim ? LooseFrame(request.tile, request.density) : request.frame;
    Picture picture = Render(request.tile, frame, request.density);
    if (trim) Trim(picture, frame, request.density);
    if (const cairo_status_t status = cairo_surface_write_to_png(picture.Surface(), (request.tile + ".png").c_str())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return Describe(picture, frame);
} catch (const std::exception& error) {
    return std::string("error ") + error.what();
}

}  // namespace

void RenderTiles() {
    std::vector<Request> requests;
    for (Request request; std::cin >> request.tile >> request.density >> request.frame.x >> request.frame.y >>
                          request.frame.width >> request.frame.height;) {
        requests.push_back(request);
    }
    std::vector<std::string> answers(requests.size());
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(kThreads);
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < requests.size(); index = next++)
                answers[index] = Answer(requests[index]);
        });
    }
    workers.clear();
    for (const std::string& answer : answers) std::cout << answer << '\n';
}

}  // namespace pup
