#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Textures.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"
#include "platform/ui/VideoSurface.h"

namespace kr {

namespace {

// One key light from above, a little left and from the camera's side, and
// a fill so that no face goes black. A face looking straight up gets the
// material's own colour.
const Vector3 kToLight = Vector3{-0.35f, 1.0f, -0.55f}.normalized();
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.6f;

// `toLight` is the light's direction in the same space as the normal.
Color shaded(const Material& m, Color color, Vector3 normal, Vector3 toLight) {
    float shade = 1;
    if (m.lit) shade = std::min(1.0f, kAmbient + kDiffuse * std::max(0.0f, dot(normal, toLight)));
    return {color.r * shade, color.g * shade, color.b * shade, m.blends() ? color.a : 1.0f};
}

// The textures a frame paints with. A figure's submeshes, and the figures
// after it, mostly name the same few, so the last answer is kept.
struct Painting {
    const Textures* library;  // none: every material in its own colour
    Log& log;
    std::string_view lastName;
    const Texture* last = nullptr;

    const Texture* textureOf(const Material& material) {
        if (!library || material.mainTexture.empty()) return nullptr;
        if (material.mainTexture != lastName) {
            lastName = material.mainTexture;
            last = library->find(lastName, log);
        }
        return last;
    }
};

// What a submesh is painted with.
struct Paint {
    const Material* material;
    const Texture* texture;
};

// What is needed to put one object's mesh on screen. The camera's pose and
// view are read once per object: each lookup walks the hierarchy, and a
// mesh has hundreds of corners. A corner goes from the mesh to the camera's
// space in one turn: the object's rotation and the camera's are joined.
struct Projector {
    const Camera& camera;
    Vector2 pixels;  // screen size
    Vector3 scale;
    Quaternion toView;  // the camera's inverse rotation after the object's
    Vector3 offset;     // the object's origin in the camera's space
    float halfWidth;    // of the view at depth 1
    float halfHeight;
    Vector3 toLight;  // the light's direction in the camera's space
    Vector3 up;       // the world's up in the camera's space
    float eyeHeight;  // the camera's height above the ground, metres

    Vector3 view(Vector3 local) const { return offset + toView * local.scaled(scale); }
    Vector2 toPixels(Vector3 p) const {
        const Vector2 v{0.5f + p.x / (p.z * halfWidth) * 0.5f,
                        0.5f + p.y / (p.z * halfHeight) * 0.5f};
        return {v.x * pixels.x, (1 - v.y) * pixels.y};
    }
};

// The depth of the ground under a point of the camera's space: the point
// let down along the world's up to height 0.
float groundDepth(Vector3 p, Vector3 up, float eyeHeight) {
    const float height = dot(p, up) + eyeHeight;
    return p.z - height * up.z;
}

// A camera-space polygon, clipped to the view: the near plane, and the
// sides of the frustum widened by a guard band so that nothing handed to
// a rasteriser lies far off screen (huge coordinates break some).
using Polygon = std::vector<Vector3>;
constexpr float kGuardBand = 2.0f;

Polygon clipPlane(const Polygon& in, const std::function<float(Vector3)>& inside) {
    Polygon out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const Vector3 a = in[i], b = in[(i + 1) % in.size()];
        const float da = inside(a), db = inside(b);
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Polygon clipToView(Polygon p, float nearZ, float halfWidth, float halfHeight) {
    const float w = halfWidth * kGuardBand, h = halfHeight * kGuardBand;
    const bool allInside = std::all_of(p.begin(), p.end(), [&](Vector3 v) {
        return v.z >= nearZ && std::abs(v.x) <= w * v.z && std::abs(v.y) <= h * v.z;
    });
    if (allInside) return p;  // most triangles: nothing to cut
    p = clipPlane(p, [&](Vector3 v) { return v.z - nearZ; });
    if (p.size() >= 3) p = clipPlane(p, [&](Vector3 v) { return w * v.z - v.x; });
    if (p.size() >= 3) p = clipPlane(p, [&](Vector3 v) { return w * v.z + v.x; });
    if (p.size() >= 3) p = clipPlane(p, [&](Vector3 v) { return h * v.z - v.y; });
    if (p.size() >= 3) p = clipPlane(p, [&](Vector3 v) { return h * v.z + v.y; });
    return p;
}

// Buffers reused from mesh to mesh within one list.
struct Scratch {
    std::vector<Vector3> view;
    Polygon clipped;
    std::vector<Paint> paints;
};

void addMesh(DrawList& list, const Renderer& renderer, const Mesh& mesh, const Projector& proj,
             Painting& painting, Scratch& scratch) {
    const std::string_view name = renderer.gameObject().name();
    std::vector<Paint>& paints = scratch.paints;
    paints.resize(std::max<std::size_t>(
        {1, static_cast<std::size_t>(std::max(mesh.submeshCount, 1)), renderer.materialCount()}));
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Material* material = renderer.drawnMaterial(i);
        paints[i] = {material, painting.textureOf(*material)};
    }
    const std::vector<Vector3>& surface = mesh.surface.empty() ? mesh.vertices : mesh.surface;
    std::vector<Vector3>& view = scratch.view;
    view.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) view[i] = proj.view(mesh.vertices[i]);
    Polygon& clipped = scratch.clipped;  // most triangles pass through whole
    for (const Mesh::Triangle& t : mesh.triangles) {
        const std::array<Vector3, 3> v{view[t.a], view[t.b], view[t.c]};
        // Back faces point away from the camera, which sits at the origin.
        const Vector3 normal = cross(v[1] - v[0], v[2] - v[0]);
        if (dot(normal, v[0]) >= 0) continue;
        clipped.assign(v.begin(), v.end());
        clipped =
            clipToView(std::move(clipped), proj.camera.nearClip, proj.halfWidth, proj.halfHeight);
        const std::size_t n = clipped.size();
        if (n < 3) continue;
        const Paint& paint =
            paints[std::min(static_cast<std::size_t>(t.submesh), paints.size() - 1)];
        const Material& material = *paint.material;
        Color color = material.color;
        if (paint.texture) {
            color = withAlpha(
                (*paint.texture)((surface[t.a] + surface[t.b] + surface[t.c]) / 3, color), color.a);
        }
        color = shaded(material, color, normal.normalized(), proj.toLight);
        for (std::size_t k = 1; k + 1 < n; ++k) {
            const Vector3 centre = (clipped[0] + clipped[k] + clipped[k + 1]) / 3;
            const float depth = centre.z;
            if (depth > proj.camera.farClip) continue;
            // The variant made in place from the plain triangle: moving a
            // variant (it may hold a label's string) costs more.
            list.world.emplace_back(
                std::in_place_type<WorldTriangle>,
                WorldTriangle{{proj.toPixels(clipped[0]), proj.toPixels(clipped[k]),
                               proj.toPixels(clipped[k + 1])},
                              color,
                              depth,
                              groundDepth(centre, proj.up, proj.eyeHeight),
                              material.renderQueue,
                              name});
        }
    }
}

// The camera as every mesh of the frame sees it, read once.
struct Eye {
    const Camera& camera;
    Vector2 pixels;
    Vector3 position = camera.transform().position();
    Quaternion toCamera = camera.transform().rotation().inverse();
    Vector3 toLight = toCamera * kToLight;
    Vector3 up = toCamera * Vector3{0, 1, 0};
    float halfWidth = camera.halfWidthAtUnitDepth();
    float halfHeight = camera.halfHeightAtUnitDepth();
};

void addRenderer(DrawList& list, const Renderer& renderer, const Mesh& mesh, const Eye& eye,
                 Painting& painting, Scratch& scratch) {
    const Transform& t = renderer.transform();
    const Projector proj{eye.camera,
                         eye.pixels,
                         t.lossyScale(),
                         eye.toCamera * t.rotation(),
                         eye.toCamera * (t.position() - eye.position),
                         eye.halfWidth,
                         eye.halfHeight,
                         eye.toLight,
                         eye.up,
                         eye.position.y};
    addMesh(list, renderer, mesh, proj, painting, scratch);
}

void addLabel(DrawList& list, const WorldText& label, const Camera& camera, const Eye& eye) {
    const Vector3 p = camera.worldToCameraPoint(label.transform().position());
    if (p.z < camera.nearClip || p.z > camera.farClip || label.text().empty()) return;
    const Vector2 v = camera.projectCameraPoint(p);
    const float h = static_cast<float>(list.screen.height);
    list.world.push_back(WorldLabel{{v.x * static_cast<float>(list.screen.width), (1 - v.y) * h},
                                    label.height * camera.pixelsPerMetre(p.z, h),
                                    label.text(),
                                    label.color,
                                    label.outline,
                                    p.z - label.depthBias,
                                    groundDepth(p, eye.up, eye.position.y) - label.depthBias,
                                    RenderQueue::Geometry,
                                    label.gameObject().name()});
}

float orderOf(const WorldItem& item) {
    return std::visit([](const auto& i) { return i.order; }, item);
}
int queueOf(const WorldItem& item) {
    return std::visit([](const auto& i) { return i.queue; }, item);
}

Color dimmedFor(const GameObject& object, Color c) {
    const auto* button = object.getComponent<Button>();
    if (!button || !button->enabled()) return c;
    if (!button->interactable()) return {c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a * 0.6f};
    if (button->held()) return {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
    return c;
}

Color tinted(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// A line's type made small enough for the line to stay on its card, by the
// width of a bold letter on average (the painters' fonts differ a little).
float fitted(const std::string& line, float size, float width) {
    const auto letters = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8: lead bytes only
    });
    constexpr float kLetterWidth = 0.66f;  // of the type's size
    return std::min(size,
                    width * 0.9f / (kLetterWidth * static_cast<float>(std::max<long>(letters, 1))));
}

// A card's caption, one line or several, in white or dark ink, whichever
// reads on the card's colour. A single line fills the card's middle.
// Several share its height, the first (the title) with a larger share and
// type, the others smaller.
void addCaption(DrawList& list, const std::string& caption, Rect rect, const std::string& object,
                Color card) {
    const Color ink = readableOn(card);
    const float least = list.canvas.unitsFor(kLeastTextPoints);
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = caption.find('\n', from);
        lines.push_back(caption.substr(from, end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    if (lines.size() == 1) {
        list.ui.push_back(UiText{rect, caption,
                                 std::max(least, std::min(28.0f, rect.height * 0.45f)), ink,
                                 Text::Align::Center, true, object});
        return;
    }
    constexpr float kTitleShare = 1.4f;  // the first line's height against each other's
    const float unit = rect.height * 0.86f / (kTitleShare + static_cast<float>(lines.size() - 1));
    const float titleSize = std::min(44.0f, unit * kTitleShare * 0.62f);
    const float otherSize = std::min({titleSize * 0.72f, unit * 0.62f, 26.0f});
    float y = rect.y + rect.height * 0.07f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool title = i == 0;
        const float height = title ? unit * kTitleShare : unit;
        if (!lines[i].empty())
            list.ui.push_back(
                UiText{{rect.x, y, rect.width, height},
                       lines[i],
                       std::max(least, fitted(lines[i], title ? titleSize : otherSize, rect.width)),
                       ink,
                       Text::Align::Center,
                       true,
                       object});
        y += height;
    }
}

void addImage(DrawList& list, const Image& image, Rect rect) {
    if (image.type == Image::Type::Filled) rect.width *= image.fillAmount();
    if (rect.width <= 0 || rect.height <= 0) return;
    const GameObject& object = image.gameObject();
    const Sprite& sprite = image.sprite();
    Color top = image.color();
    std::optional<Color> bottom = image.bottomColor;
    if (sprite.card && sprite.file.empty()) {
        const Color card = *sprite.card;
        top = tinted(card, image.color());
        bottom = tinted(
            {card.r * kCardFootShade, card.g * kCardFootShade, card.b * kCardFootShade, card.a},
            image.color());
    }
    UiShape shape{rect,        dimmedFor(object, top), bottom, image.shape, image.cornerRadius,
                  sprite.file, object.name()};
    if (shape.bottomColor) shape.bottomColor = dimmedFor(object, *shape.bottomColor);
    list.ui.push_back(shape);
    if (!sprite.caption.empty() && sprite.file.empty())
        addCaption(list, sprite.caption, rect, object.name(),
                   bottom ? mix(top, *bottom, 0.5f) : top);
}

void addJoystick(DrawList& list, const Joystick& stick, Rect rect) {
    const float d = std::min(rect.width, rect.height);
    const Vector2 c = rect.center();
    const std::string& name = stick.gameObject().name();
    auto circle = [&](Vector2 at, float size, Color color) {
        list.ui.push_back(UiShape{{at.x - size / 2, at.y - size / 2, size, size},
                                  color,
                                  std::nullopt,
                                  Image::Shape::Ellipse,
                                  0,
                                  {},
                                  name});
    };
    circle(c, d, stick.rimColor);
    circle(c, d - 6, stick.areaColor);
    const float thumb = d * stick.thumbSize;
    const float travel = (d - thumb) / 2;
    const Vector2 at{c.x + stick.value().x * travel, c.y - stick.value().y * travel};
    circle(at, thumb, stick.thumbColor);
}

// A video's painted frame, fitted into the element's rectangle.
void addVideo(DrawList& list, const VideoSurface& surface, Rect rect) {
    if (!surface.texture) return;
    const std::string& name = surface.gameObject().name();
    // Shapes are kept inside the surface, as a picture would be.
    auto place = [&](const VideoShape& s) {
        const float x0 = std::clamp(s.x, 0.0f, 1.0f), x1 = std::clamp(s.x + s.w, 0.0f, 1.0f);
        const float y0 = std::clamp(s.y, 0.0f, 1.0f), y1 = std::clamp(s.y + s.h, 0.0f, 1.0f);
        return Rect{rect.x + x0 * rect.width, rect.y + y0 * rect.height, (x1 - x0) * rect.width,
                    (y1 - y0) * rect.height};
    };
    for (const VideoShape& s : surface.texture->frame().shapes) {
        const Rect at = place(s);
        if (at.width <= 0 || at.height <= 0) continue;
        if (s.kind == VideoShape::Kind::Rect)
            list.ui.push_back(
                UiShape{at, s.color, std::nullopt, Image::Shape::Rectangle, 0, {}, name});
        else
            list.ui.push_back(
                UiText{at, s.text,
                       std::max(s.textSize * rect.height, list.canvas.unitsFor(kLeastTextPoints)),
                       s.color, Text::Align::Center, true, name});
    }
}

// About how wide a line of mixed text is written at `size` units: its
// letters at 0.6 of the size each, as both painters' bold fonts set them.
float lineWidth(const std::string& line, float size) {
    const auto letters = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8: lead bytes only
    });
    return 0.6f * size * static_cast<float>(letters);
}

// The words of `line` in as few lines as fit `width` at `size`.
std::vector<std::string> wrapped(const std::string& line, float size, float width) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t from = 0; from <= line.size();) {
        std::size_t end = line.find(' ', from);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(from, end - from);
        std::string longer = current;
        if (!longer.empty()) longer += ' ';
        longer += word;
        if (!current.empty() && lineWidth(longer, size) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = longer;
        }
        from = end + 1;
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// A line too long for its rectangle goes on in lines under it, where the
// rectangle is tall enough for them; what still does not fit is written
// smaller, never below the least type (kLeastTextPoints), which on a small
// screen also raises the text's own size.
void addText(DrawList& list, const Text& text, Rect rect) {
    if (text.text().empty()) return;
    const float least = list.canvas.unitsFor(kLeastTextPoints);
    const float size = std::max(text.fontSize, least);
    const std::string& name = text.gameObject().name();
    if (lineWidth(text.text(), size) <= rect.width) {
        list.ui.push_back(UiText{rect, text.text(), size, text.color, text.align, text.bold, name});
        return;
    }
    constexpr float kLineHeight = 1.25f;  // of the type's size
    const auto room = static_cast<std::size_t>(std::max(1.0f, rect.height / (size * kLineHeight)));
    std::vector<std::string> lines = wrapped(text.text(), size, rect.width);
    if (lines.size() > room) lines = {text.text()};  // no room: one line, smaller
    const float height = rect.height / static_cast<float>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float shrink = std::min(1.0f, rect.width / lineWidth(lines[i], size));
        list.ui.push_back(
            UiText{{rect.x, rect.y + height * static_cast<float>(i), rect.width, height},
                   lines[i],
                   std::max(least, size * shrink),
                   text.color,
                   text.align,
                   text.bold,
                   name});
    }
}

// Lower queues first; within a queue, far before near (by the ground under
// each item); ties keep their
// order. The keys are sorted, not the items: an item carries strings, and
// moving each one a dozen times cost more than the sort itself.
void sortBackToFront(std::vector<WorldItem>& items) {
    struct Key {
        int queue;
        float depth;
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        keys.push_back({queueOf(items[i]), orderOf(items[i]), i});
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.depth > b.depth;
    });
    std::vector<WorldItem> sorted;
    sorted.reserve(items.size());
    for (const Key& k : keys) sorted.push_back(std::move(items[k.at]));
    items = std::move(sorted);
}

}  // namespace

std::size_t DrawList::triangleCount() const {
    return static_cast<std::size_t>(std::count_if(
        world.begin(), world.end(), [](const WorldItem& i) { return i.index() == 0; }));
}

void addWorld(DrawList& list, const Scene& scene, const Camera& camera) {
    // What there is to draw first, so the list is sized once: growing it
    // moved every item made so far, again and again.
    struct Drawn {
        const Renderer* renderer;
        std::shared_ptr<const Mesh> mesh;
        const WorldText* label;
    };
    std::vector<Drawn> drawn;
    std::size_t triangles = 0;
    forEachInDrawOrder(scene, [&](GameObject& object) {
        for (const Renderer* r : object.getComponents<Renderer>())
            if (r->enabled())
                if (auto mesh = r->drawnMesh()) {
                    triangles += mesh->triangles.size();
                    drawn.push_back({r, std::move(mesh), nullptr});
                }
        for (const WorldText* label : object.getComponents<WorldText>())
            if (label->enabled()) drawn.push_back({nullptr, nullptr, label});
    });
    list.world.reserve(triangles + drawn.size());
    Scratch scratch;
    const Eye eye{camera,
                  {static_cast<float>(list.screen.width), static_cast<float>(list.screen.height)}};
    Services& services = scene.services();
    const auto library = services.resources().load<Textures>(Textures::kResourceName);
    Painting painting{library.get(), services.log(), {}, nullptr};
    for (const Drawn& d : drawn) {
        if (d.renderer)
            addRenderer(list, *d.renderer, *d.mesh, eye, painting, scratch);
        else
            addLabel(list, *d.label, camera, eye);
    }
    sortBackToFront(list.world);
}

void addUi(DrawList& list, const Scene& scene) {
    forEachInDrawOrder(scene, [&](GameObject& object) {
        if (const auto* r = object.getComponent<UiRect>(); r && r->hidesUiBelow) list.ui.clear();
        const auto* image = object.getComponent<Image>();
        const auto* stick = object.getComponent<Joystick>();
        const auto* text = object.getComponent<Text>();
        const auto* video = object.getComponent<VideoSurface>();
        if (!(image && image->enabled()) && !(stick && stick->enabled()) &&
            !(text && text->enabled()) && !(video && video->enabled()))
            return;
        const Rect rect = layoutRectOf(object, list.canvas);
        if (image && image->enabled()) addImage(list, *image, rect);
        if (stick && stick->enabled()) addJoystick(list, *stick, rect);
        if (video && video->enabled()) addVideo(list, *video, rect);
        if (text && text->enabled()) addText(list, *text, rect);
    });
}

DrawList buildDrawList(const Scene& scene) {
    DrawList list;
    const Screen& screen = scene.services().screen();
    list.screen = screen;
    list.canvas = CanvasSpace::forScreen(screen, scene.layoutWidth);
    if (const Camera* camera = findMainCamera(scene)) addWorld(list, scene, *camera);
    addUi(list, scene);
    return list;
}

}  // namespace kr
