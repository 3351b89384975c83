/*
 * Carries HTTP requests on a worker thread that drives one libcurl multi handle, and returns each
 * answer through the scheduler. A request enters waiting_ under the mutex, moves to running_ when
 * the worker picks it up, and leaves through handOver when it finishes or cannot be started.
 */
#include "engine/backends/curl/CurlHttpClient.h"

#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/app/Director.h"
#include "engine/backends/curl/CurlTransfer.h"

namespace engine {
namespace {

/// Sockets, time-outs and new requests all end the wait sooner.
constexpr int kLongestWaitMs = 60'000;

class CurlHttpClient final : public HttpClient, public Object {
public:
    CurlHttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::thread([this] { work(); });
    }

    ~CurlHttpClient() override {
        // The flag has to be set before the wake-up; otherwise the worker could see it unset, poll
        // again and hold up the join for as long as a minute.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        // The worker has ended, so this thread may touch its map. Each transfer leaves the multi
        // handle before clearing the map frees its easy handle.
        for (const auto& [handle, job] : running_) curl_multi_remove_handle(multi_, handle);
        running_.clear();
        waiting_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    void send(HttpRequest request, Callback callback) override {
        if (callback) callback = whileAlive(this, std::move(callback));
        Job job{std::make_shared<CurlTransfer>(std::move(request), std::move(callback)),
                &Director::getInstance().scheduler()};
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(job));
        // If the worker is not polling at this moment, libcurl makes its next poll return at once,
        // so the new request does not sit out a long wait.
        curl_multi_wakeup(multi_);
    }

private:
    struct Job {
        std::shared_ptr<CurlTransfer> transfer;
        Scheduler* scheduler = nullptr;
    };

    /// Gives up the worker's handle, so that what the callback holds is also released on the engine thread.
    static void handOver(Job job, CURLcode result) {
        // The response is completed before it is queued, so the worker no longer writes to it when
        // the engine thread reads it.
        job.transfer->finish(result);
        job.scheduler->performOnEngineThread([transfer = std::move(job.transfer)] { transfer->deliver(); });
    }

    void work() {
        while (!stopping_) {
            startWaiting();
            int active = 0;
            curl_multi_perform(multi_, &active);
            collectFinished();
            curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr);
        }
    }

    void startWaiting() {
        const std::lock_guard lock(mutex_);
        for (Job& job : std::exchange(waiting_, {})) {
            CURL* handle = job.transfer->handle();
            if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
                running_.emplace(handle, std::move(job));
            } else {
                handOver(std::move(job), CURLE_FAILED_INIT);
            }
        }
    }

    void collectFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            // Both fields are copied out first, because the message is no longer valid once its
            // handle is removed.
            CURL* handle = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi_, handle);
            handOver(std::move(running_.extract(handle).mapped()), result);
        }
    }

    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    std::vector<Job> waiting_;
    std::map<CURL*, Job> running_;  ///< The worker's alone.
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace

std::shared_ptr<HttpClient> createCurlHttpClient() {
    return std::make_shared<CurlHttpClient>();
}

}  // namespace engine
