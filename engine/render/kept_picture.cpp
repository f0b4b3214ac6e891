/*
 * Draws a picture into an offscreen framebuffer and copies it onto the framebuffer that was bound
 * when drawing began. A caller runs begin, its own draws, then finish, which stores the signature
 * that holds() compares later; on a match, show alone puts the kept pixels on screen. The GL
 * context must be current for all of this, the destructor included.
 */
#include "engine/render/kept_picture.hpp"

namespace engine {

kept_picture::~kept_picture() { release(); }

void kept_picture::release() {
    // GL ignores the name 0 here, so releasing twice, or before anything was made, does nothing.
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = color_ = depth_ = 0;
    kept_valid_ = false;
}

bool kept_picture::begin(int width, int height) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window_framebuffer_);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    if (samples > 0) return false;  // a copy into a multisampled framebuffer is not allowed
    if (!framebuffer_ || width != width_ || height != height_) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        width_ = width;
        height_ = height;
        if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // After a failure the caller goes on drawing in the window's framebuffer, so it is
            // bound again; release leaves framebuffer_ at 0, which makes the next begin try
            // afresh.
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window_framebuffer_));
            release();
            return false;
        }
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // The old pixels are about to be overwritten, so holds() must answer no until finish.
    kept_valid_ = false;
    return true;
}

void kept_picture::finish(std::uint64_t signature) {
    // Must come before show, which copies into whatever draw framebuffer is bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(window_framebuffer_));
    kept_ = signature;
    kept_valid_ = true;
    show();
}

void kept_picture::show() const {
    GLint window = 0, reading = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    // The depth the picture was drawn with stays in the kept framebuffer; what draws over it
    // (a camera clearing depth, the interface) starts from a cleared one.
    glDepthMask(GL_TRUE);
    // glClear obeys the depth mask, hence the mask is turned on first; it stays on afterwards.
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine
