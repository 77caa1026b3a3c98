/*
 * Owns a framebuffer and the colour texture behind it, made when bind() first needs them and
 * remade when the GL generation changes. The Texture handed to users is made once, in the
 * constructor, and stays the same object; only the GL id in its storage changes. generation_
 * records which generation the GL names belong to, with 0 for none.
 */
#include "engine/render/render_target.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/gl_context.h"

namespace eng {

RenderTarget::RenderTarget(Vec2i size) : size_(glm::max(size, Vec2i(1))) {
    auto storage = std::make_shared<TextureStorage>(0u, size_);
    texture_ = std::make_shared<Texture>(std::move(storage), Rect2(Vec2(0.0f), Vec2(size_)), "render target");
}

RenderTarget::~RenderTarget() { release_gl(); }

void RenderTarget::release_gl() {
    // Names from an earlier generation may stand for other objects in the present context, so they
    // are forgotten, not deleted.
    if (framebuffer_ != 0 && generation_ == gl_generation()) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &color_);
    }
    framebuffer_ = color_ = 0;
    generation_ = 0;
    texture_->storage()->adopt_gl_id(0);
}

bool RenderTarget::bind() {
    // Without this test, generation 0 would match a fresh generation_ and pass for objects already
    // made.
    if (gl_generation() == 0) return false;
    if (generation_ != gl_generation()) {
        framebuffer_ = color_ = 0;
        generation_ = gl_generation();
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            logf("Render target {}x{}: the GL framebuffer is incomplete", size_.x, size_.y);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &framebuffer_);
            glDeleteTextures(1, &color_);
            // Marked failed for this context, so the message comes once and not every frame.
            framebuffer_ = color_ = 0;
            return false;
        }
        texture_->storage()->adopt_gl_id(color_);
    }
    // Zero here means an earlier attempt failed in this generation; release_gl() or a new
    // generation allows another.
    if (framebuffer_ == 0) return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    return true;
}

}  // namespace eng
