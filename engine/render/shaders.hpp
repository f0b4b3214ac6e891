#pragma once
// Private to the renderer: GLSL ES 3.00 sources.

namespace engine::shaders {

// Meshes are lit and hazed per vertex: on a software rasteriser the pixels are what cost, so
// the fragment shaders only add up what the vertices worked out. Big flat shapes (the ground)
// come as tiled meshes so the haze still follows the distance across them. v_color carries the
// lit, unhazed share of the colour and the alpha; v_haze the fog colour's share (each varying
// costs every pixel its interpolation, so the fog's colour comes as the uniform).
inline constexpr const char* mesh_vertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_color;
layout(location = 8) in vec4 a_color;      // baked scenery's own colour (white elsewhere)
layout(location = 9) in float a_occlusion;  // how open the sky is over the vertex (1 elsewhere)
uniform mat4 u_view_proj;
uniform vec3 u_camera_pos;
uniform vec3 u_light_dir;
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform vec4 u_fog;  // rgb colour, a density (0: off)
uniform vec2 u_mesh_span;  // the mesh's lowest y and its height
uniform float u_foot_shade;
uniform vec2 u_uv_tile;  // x: repeats a metre of a tiled texture (0: the mesh's own uv); y: 1 on a round mesh
out vec4 v_color;
out float v_haze;
out vec2 v_uv;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    vec3 n = normalize(mat3(model) * a_normal);
    float diffuse = max(dot(n, -u_light_dir), 0.0);
    float f = min(u_fog.a * distance(world.xyz, u_camera_pos), 10.0);
    float clear = clamp(exp(-f * f), 0.0, 1.0);
    // Darker toward each shape's foot, where less of the sky reaches: walls stand on the ground.
    // Baked scenery knows its own shade instead, which dims the sun a little too so that
    // corners read in full light.
    float occlusion = a_occlusion * (1.0 - u_foot_shade * (1.0 - clamp((a_position.y - u_mesh_span.x) / u_mesh_span.y, 0.0, 1.0)));
    float sun = 0.5 + 0.5 * a_occlusion;
    v_color = vec4(i_color.rgb * a_color.rgb * (u_ambient * occlusion + u_light_color * (diffuse * sun)) * clear, i_color.a * a_color.a);
    v_haze = 1.0 - clear;
    v_uv = a_uv;
    if (u_uv_tile.x > 0.0) {
        // Detail by world size: the face's own metres, from the instance's scale, so a long
        // wall repeats its bricks instead of stretching one. Round sides wrap around.
        vec3 s = vec3(length(i_model0.xyz), length(i_model1.xyz), length(i_model2.xyz));
        vec3 p = a_position * s;
        vec3 an = abs(a_normal);
        vec2 m = an.y > 0.9 ? p.xz : (u_uv_tile.y > 0.5 ? vec2(a_uv.x * 3.1416 * s.x, p.y) : (an.x > an.z ? p.zy : p.xy));
        v_uv = m * u_uv_tile.x;
    }
    gl_Position = u_view_proj * world;
}
)";

inline constexpr const char* mesh_fragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in float v_haze;
uniform highp vec4 u_fog;
out vec4 o_color;
void main() { o_color = vec4(v_color.rgb + u_fog.rgb * v_haze, v_color.a); }
)";

inline constexpr const char* textured_mesh_fragment = R"(#version 300 es
precision mediump float;
in vec4 v_color;
in float v_haze;
in vec2 v_uv;
uniform highp vec4 u_fog;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 t = texture(u_texture, v_uv);
    o_color = vec4(v_color.rgb * t.rgb + u_fog.rgb * v_haze, v_color.a * t.a);
}
)";

// A full-screen triangle; v_ndc is the clip-space position.
inline constexpr const char* fullscreen_vertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky. Everything in it but the sun's disc and the stars is a still function of the
// direction, so it is worked out once per sky and haze, per pixel, into a picture of the dome
// (sky_bake_fragment, drawn over the picture's square); a frame then only looks that picture up
// where no mesh was drawn. The picture is the dome seen from above, area for area: a direction
// of elevation e lies at the distance sqrt((1 - sin e) / u_lowest) from the middle, and the
// lowest elevations, plain ground colour, all share the rim.
inline constexpr const char* sky_bake_fragment = R"(#version 300 es
precision highp float;
uniform vec2 u_size;
uniform float u_lowest;  // 1 - the sine of the lowest elevation the picture holds
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_sun;
uniform vec3 u_sun_toward;
uniform float u_sun_size;
uniform vec4 u_fog;      // rgb colour, a density (0: off)
uniform float u_cover;   // the sky's share under cloud
uniform sampler2D u_clouds;
out vec4 o_color;
void main() {
    vec2 p = gl_FragCoord.xy / u_size * 2.0 - 1.0;
    float r = min(length(p), 1.0);
    float e = 1.0 - r * r * u_lowest;
    vec2 way = length(p) > 1e-6 ? normalize(p) : vec2(0.0, 1.0);
    vec3 dir = vec3(way * sqrt(max(1.0 - e * e, 0.0)), e).xzy;
    vec3 c = e >= 0.0 ? mix(u_horizon, u_zenith, sqrt(e)) : mix(u_horizon, u_ground, min(-e * 6.0, 1.0));
    float s = max(dot(dir, u_sun_toward), 0.0);
    if (u_sun_size > 0.0) c += u_sun * (pow(s, u_sun_size * 2.0) + 0.25 * pow(s, u_sun_size * 0.5)) * step(0.0, e + 0.02);
    // Hazed as if a few hundred units away, thicker toward the horizon: thin fog leaves the sky
    // visible, dense fog hides it.
    float d = min(u_fog.a * 300.0 * (1.0 - 0.7 * clamp(e, 0.0, 1.0)), 10.0);
    float clear = clamp(exp(-d * d), 0.0, 1.0);
    c = mix(u_fog.rgb, c, clear);
    if (u_cover > 0.0) {
        // A flat layer overhead: nearer the horizon the same cloud lies farther off and smaller,
        // and fades out where it would smear.
        vec2 cloud_uv = dir.xz / (max(e, 0.0) + 0.12) * 0.3;
        vec3 lit = mix(u_horizon, vec3(1.0), 0.55) * (0.75 + 0.25 * s) + u_sun * 0.15 * pow(s, 8.0);
        float n = texture(u_clouds, cloud_uv).r;
        float edge = 1.0 - u_cover;
        c = mix(c, mix(u_fog.rgb, lit, clear), smoothstep(edge * 0.9, edge * 0.9 + 0.22, n) * smoothstep(0.02, 0.25, e));
    }
    o_color = vec4(c, 1.0);
}
)";

// The dome, the disc and the stars at the far plane, turned with the camera only. a_uv is the
// dome's place in the baked picture, the disc's place across it in radii, a star's brightness.
inline constexpr const char* sky_vertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
uniform mat4 u_view_proj;  // the camera's rotation only
uniform float u_point_size;
out vec2 v_uv;
void main() {
    v_uv = a_uv;
    gl_PointSize = u_point_size;
    gl_Position = (u_view_proj * vec4(normalize(a_position), 1.0)).xyww;
}
)";

inline constexpr const char* sky_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_sky;
out vec4 o_color;
void main() { o_color = texture(u_sky, v_uv); }
)";

// Sharp at any zoom: the edge is worked out from the distance to the disc's middle.
inline constexpr const char* sky_disc_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform vec3 u_disc_color;
out vec4 o_color;
void main() { o_color = vec4(u_disc_color, 1.0 - smoothstep(0.98, 1.05, length(v_uv))); }
)";

inline constexpr const char* sky_star_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
uniform float u_star_level;
out vec4 o_color;
void main() { o_color = vec4(vec3(u_star_level * v_uv.x), 1.0); }
)";

// The canvas: quads in screen pixels. A quad is one colour, so its colours come flat from the
// provoking vertex rather than interpolated per pixel.
inline constexpr const char* canvas_vertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;  // pixels, top-left origin
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in float a_reach;
uniform vec2 u_screen;
out vec2 v_uv;
flat out vec4 v_color;
flat out vec4 v_outline;
flat out float v_reach;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_reach = a_reach;
    gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* canvas_image_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = v_color * texture(u_texture, v_uv); }
)";

inline constexpr const char* canvas_text_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
flat in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    float d = texture(u_texture, v_uv).r;
    float w = max(fwidth(d), 0.02);
    o_color = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, d));
}
)";

// Outlined glyphs in one pass: the outline is the field's contour v_reach (further out than the
// glyph's 0.5), the glyph laid over it. The outline's colour goes on as three layers would, which
// keeps its outer edge as firm as the glyph's own; that edge's softness stays within the field.
inline constexpr const char* canvas_outlined_text_fragment = R"(#version 300 es
precision mediump float;
in vec2 v_uv;
flat in vec4 v_color;
flat in vec4 v_outline;
flat in float v_reach;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    float d = texture(u_texture, v_uv).r;
    float w = max(fwidth(d), 0.02);
    float fill = v_color.a * smoothstep(0.5 - w, 0.5 + w, d);
    float rw = min(w, v_reach);
    float clear = 1.0 - v_outline.a * smoothstep(v_reach - rw, v_reach + rw, d);
    float ring = (1.0 - clear * clear * clear) * (1.0 - fill);
    float a = fill + ring;
    o_color = vec4((v_color.rgb * fill + v_outline.rgb * ring) / max(a, 0.001), a);
}
)";

inline constexpr const char* canvas_flat_fragment = R"(#version 300 es
precision mediump float;
flat in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// The scope's surround, over the ring the canvas gives it (between where the vignette begins
// and the rim): dark toward the rim, and the rim's soft edge.
inline constexpr const char* overlay_fragment = R"(#version 300 es
precision highp float;
uniform vec2 u_center;   // pixels, bottom-left origin
uniform float u_radius;  // pixels
uniform float u_soft;    // pixels
uniform vec4 u_surround;
out vec4 o_color;
void main() {
    float d = distance(gl_FragCoord.xy, u_center);
    float outside = smoothstep(u_radius - u_soft, u_radius, d);
    float vignette = 0.45 * smoothstep(u_radius * 0.55, u_radius, d);
    o_color = vec4(u_surround.rgb, u_surround.a * max(outside, vignette));
}
)";

}  // namespace engine::shaders
