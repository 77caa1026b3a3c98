#include "engine/render/gl_loader.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace eng {

bool GlLoader::Job::finished() const {
    std::lock_guard lock(mutex);
    return ended;
}

void GlLoader::Job::wait() const {
    std::unique_lock lock(mutex);
    over.wait(lock, [this] { return ended; });
}

void GlLoader::Job::cancel() {
    std::lock_guard lock(mutex);
    if (started) return;
    started = true;
    ended = true;
    work = nullptr;
    over.notify_all();
}

std::unique_ptr<GlLoader> GlLoader::create(SDL_Window* window, void* context, int threads) {
    std::unique_ptr<GlLoader> loader(new GlLoader());
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    for (int t = 0; t < threads; ++t) {
        // A surface of its own: EGL lets a surface be current on one thread only.
        Context made;
        made.window = SDL_CreateWindow("loader", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (made.window != nullptr) made.context = SDL_GL_CreateContext(made.window);
        if (made.context == nullptr) {
            logf("GlLoader: no shared GL context ({}); textures are filled between frames", SDL_GetError());
            if (made.window != nullptr) SDL_DestroyWindow(made.window);
            break;
        }
        loader->contexts_.push_back(made);
        // Making a context makes it current: the window's goes back before the next is made from it.
        SDL_GL_MakeCurrent(window, context);
    }
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, context);
    if (loader->contexts_.empty()) return nullptr;
    for (const Context& made : loader->contexts_)
        loader->threads_.emplace_back([&l = *loader, made] { l.work(made); });
    return loader;
}

GlLoader::~GlLoader() {
    std::deque<std::shared_ptr<Job>> left;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        left.swap(queue_);
    }
    wake_.notify_all();
    for (auto& job : left) job->cancel();
    for (auto& thread : threads_) thread.join();
    for (const Context& made : contexts_) {
        SDL_GL_DeleteContext(made.context);
        SDL_DestroyWindow(made.window);
    }
}

std::shared_ptr<GlLoader::Job> GlLoader::run(std::function<void()> work, bool first) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            job->cancel();
            return job;
        }
        if (first) {
            queue_.push_front(job);
        } else {
            queue_.push_back(job);
        }
    }
    wake_.notify_one();
    return job;
}

void GlLoader::work(Context context) {
    const bool current = SDL_GL_MakeCurrent(context.window, context.context) == 0;
    if (!current) logf("GlLoader: the loader's context cannot be made current: {}", SDL_GetError());
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::function<void()> work;
        {
            std::lock_guard job_lock(job->mutex);
            // Without a context the job is given back undone: its owner does the work itself.
            if (!current) {
                job->started = job->ended = true;
                job->work = nullptr;
                job->over.notify_all();
            } else if (!job->started) {
                job->started = true;
                work = std::move(job->work);
            }
        }
        if (work) {
            work();
            // Done on the GPU before the window's context is told: it may draw with it at once.
            glFinish();
            std::lock_guard job_lock(job->mutex);
            job->ended = true;
            job->over.notify_all();
        }
        job.reset();
        lock.lock();
    }
    lock.unlock();
    if (current) SDL_GL_MakeCurrent(context.window, nullptr);
    // SDL keeps the current context in thread-local storage that only its own threads free.
    SDL_TLSCleanup();
}

GlLoader* GlLoader::current() {
    Window* window = Window::current();
    return window != nullptr ? window->loader() : nullptr;
}

}  // namespace eng
