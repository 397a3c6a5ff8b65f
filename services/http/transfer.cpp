/*
 * Carries out a single HTTP exchange with libcurl, leaving redirects to the caller. transfer()
 * builds an Exchange, whose constructor prepares an easy handle and adds it to a multi handle of
 * its own; run() then alternates between performing and polling on the calling thread. The
 * callbacks record activity, bytes and body in the object, and patience() turns those records into
 * the length of the next wait. Errors during set-up travel as exceptions up to transfer(), which
 * makes them a failed result.
 */
#include "services/http/transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace varnok::services::http {
namespace {

// The release function is part of the type, so a unique_ptr that starts out empty already knows
// how to release what it is given later.
template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

/// Takes over what libcurl has allocated.
template <auto release, typename T>
std::unique_ptr<T, Release<release>> own(T* handle) {
    if (!handle) throw std::runtime_error("the HTTP library could not be set up");
    return std::unique_ptr<T, Release<release>>(handle);
}

std::string url_part(const std::string& url, CURLUPart part) {
    const auto parsed = own<curl_url_cleanup>(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK)
        return {};
    // The temporary owner lives until the statement ends, so the text is copied into the result
    // before it is freed.
    return own<curl_free>(text).get();
}

bool is_loopback(const std::string& url) {
    const std::string host = url_part(url, CURLUPART_HOST);
    // The URL parser keeps the brackets around an IPv6 host.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

const char* named_ca_bundle() {
    // The first variable wins when both are set, and an empty one is passed over.
    for (const char* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"})
        if (const char* path = std::getenv(variable); path && *path) return path;
    return nullptr;
}

Failure failure_of(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:  // libcurl times only the connecting; we time the answer.
        case CURLE_PROXY:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: return Failure::connection;
        default: return Failure::other;
    }
}

Transfer failed(Failure failure, std::string error) {
    return {{.failure = failure, .error = std::move(error)}};
}

/// libcurl sends a request again only when a reused connection turns out dead. With handles of its
/// own, an exchange has no connection to reuse.
class Exchange {
public:
    // The order matters: set_body() may append to the list that set_headers() creates, and the
    // easy handle joins the multi handle only when it is fully set up.
    Exchange(const Request& request, const Deadline& deadline) : request_(request), deadline_(deadline) {
        set_connection();
        set_headers();
        set_body();
        set_callbacks();
        curl_multi_add_handle(multi_.get(), easy_.get());
    }
    // The easy handle has to leave the multi handle before either is cleaned up, and the members
    // are destroyed only after this body has run.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    Transfer run(const std::stop_token& stop) {
        // curl_multi_wakeup() may be called from another thread and ends the poll below at once.
        // If the stop came earlier, the loop is never entered and nothing is sent.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            int running = 0;
            if (const CURLMcode code = curl_multi_perform(multi_.get(), &running); code != CURLM_OK)
                return failed(Failure::other, curl_multi_strerror(code));
            // Tested before the patience, so a finished exchange counts even if its time has just
            // run out.
            if (running == 0) return outcome();
            if (patience().count() <= 0) return failed(Failure::timeout, "the server did not answer in time");
            // Time has passed since the check above, so patience() may be negative by now, which
            // is no valid wait. The poll ends early when a socket is ready.
            curl_multi_poll(multi_.get(), nullptr, 0, std::max(0, static_cast<int>(patience().count())),
                            nullptr);
        }
        return failed(Failure::cancelled, "the request was cancelled");
    }

private:
    // The option travels as a C variable argument, so the value must have exactly the type that
    // libcurl expects; hence 1L rather than 1, and the casts.
    void set(CURLoption option, auto value) {
        if (const CURLcode code = curl_easy_setopt(easy_.get(), option, value); code != CURLE_OK)
            throw std::runtime_error(curl_easy_strerror(code));
    }

    // Only connecting gets a time-out from libcurl; patience() covers the rest. NOSIGNAL keeps the
    // library from using signals, which suits a program with threads. The empty ACCEPT_ENCODING
    // offers every compression that libcurl supports and has it decode the answer, so on_data()
    // counts decoded bytes.
    void set_connection() {
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that we have given up on.
        set(CURLOPT_USERAGENT, "Varnok");
        set(CURLOPT_ACCEPT_ENCODING, "");
        // An empty proxy overrides the environment's proxy settings. Through a proxy, "localhost"
        // would mean the proxy's own machine.
        if (is_loopback(request_.url)) set(CURLOPT_PROXY, "");
        // Clearing CAPATH turns off the certificate directory chosen when libcurl was built, so
        // that the named bundle replaces it instead of adding to it.
        if (const char* bundle = named_ca_bundle()) {
            set(CURLOPT_CAINFO, bundle);
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    void set_headers() {
        // "Expect:" without a value removes the "Expect: 100-continue" that libcurl may add to a
        // large body and then wait on. It also gives the list its head, so later appends leave
        // `headers_` valid.
        headers_ = own<curl_slist_free_all>(curl_slist_append(nullptr, "Expect:"));
        for (const auto& [name, value] : request_.headers) {
            // "Name;" is libcurl's spelling of an empty header.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (!curl_slist_append(headers_.get(), line.c_str())) throw std::bad_alloc();
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    // The options for the content decide what is sent, and CUSTOMREQUEST at the end changes only
    // the method's name. A GET without a body or file needs no content options.
    void set_body() {
        if (const auto& file = request_.file) {
            form_ = own<curl_mime_free>(curl_mime_init(easy_.get()));
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, file->field.c_str());
            curl_mime_filename(part, file->file_name.c_str());
            curl_mime_type(part, file->content_type.c_str());
            // Copies the content by its length, so zero bytes in a picture are kept.
            curl_mime_data(part, file->content.data(), file->content.size());
            set(CURLOPT_MIMEPOST, form_.get());
        } else if (request_.method != "GET" || !request_.body.empty()) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            set(CURLOPT_POSTFIELDS, request_.body.data());
            if (request_.body.empty())
                curl_slist_append(headers_.get(), "Content-Type:");  // Or libcurl would call it a form.
        }
        set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    void set_callbacks() {
        set(CURLOPT_PREREQFUNCTION, &on_connected);
        set(CURLOPT_PREREQDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &on_progress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_WRITEFUNCTION, &on_data);
        set(CURLOPT_WRITEDATA, this);
    }

    static int on_connected(void* self, char*, char*, int, int) {
        // Called once the connection stands and before the request goes out, so the server's
        // silence is counted from here.
        static_cast<Exchange*>(self)->last_activity_ = TransferClock::now();
        return CURL_PREREQFUNC_OK;
    }

    static int on_progress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) {
        auto& exchange = *static_cast<Exchange*>(self);
        // Progress is also reported while nothing moves, so only a changed total counts as
        // activity. Sent bytes count too, or a long upload would pass for silence.
        if (std::exchange(exchange.bytes_moved_, received + sent) != received + sent)
            exchange.last_activity_ = TransferClock::now();
        return 0;
    }

    static std::size_t on_data(char* data, std::size_t, std::size_t size, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        // An answer of exactly the maximum still passes. The error value makes libcurl end with
        // CURLE_WRITE_ERROR, which outcome() reports as an answer that is too long.
        if (exchange.body_.size() + size > exchange.request_.max_answer_bytes) return CURL_WRITEFUNC_ERROR;
        exchange.body_.append(data, size);
        return size;
    }

    /// How much longer the server may stay silent. A trickle of bytes keeps it from being silent, but not
    /// beyond the deadline.
    std::chrono::milliseconds patience() const {
        const TransferClock::time_point now = TransferClock::now();
        const auto left = [&](TransferClock::time_point end) {
            // Rounded up: 0.4 ms left gives a wait of 1 ms, where rounding down would give 0 and
            // end the exchange early.
            return std::chrono::ceil<std::chrono::milliseconds>(end - now);
        };
        const TransferClock::time_point deadline = deadline_.after(bytes_moved_);
        // While connecting, the time-out is not counted down here, as libcurl limits that stage
        // itself; the deadline still applies.
        if (!last_activity_) return std::min(request_.timeout, left(deadline));
        // With a time-out of 10 s, the last activity at 12 s and a deadline at 30 s, the time 15 s
        // leaves min(7, 15) = 7 s.
        return std::min(left(*last_activity_ + request_.timeout), left(deadline));
    }

    Transfer outcome() {
        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode code = done ? done->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_WRITE_ERROR) return failed(Failure::other, "the answer is too long");
        if (code != CURLE_OK) return failed(failure_of(code), curl_easy_strerror(code));

        long status = 0;
        const char* redirect = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &redirect);
        // The redirect text belongs to the easy handle, so it is copied before the handle goes.
        return {{.status_code = static_cast<int>(status), .body = std::move(body_)},
                redirect ? redirect : ""};
    }

    // Borrowed, and libcurl reads a plain body from it in place, so the request must outlive the
    // exchange.
    const Request& request_;
    const Deadline deadline_;
    std::string body_;
    std::optional<TransferClock::time_point> last_activity_;  ///< None while connecting.
    curl_off_t bytes_moved_ = 0;

    // Members are destroyed in reverse order: the easy handle goes first, while the header list
    // and the form that it refers to still exist.
    std::unique_ptr<curl_slist, Release<curl_slist_free_all>> headers_;
    std::unique_ptr<curl_mime, Release<curl_mime_free>> form_;
    std::unique_ptr<CURLM, Release<curl_multi_cleanup>> multi_ = own<curl_multi_cleanup>(curl_multi_init());
    std::unique_ptr<CURL, Release<curl_easy_cleanup>> easy_ = own<curl_easy_cleanup>(curl_easy_init());
};

void initialise_once() {
    // A local static is initialised once even when several threads arrive together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
}

}  // namespace

TransferClock::time_point Deadline::after(std::int64_t bytes_moved) const {
    // Without a pace the bytes do not matter, and the division below is avoided. At 16384 bytes a
    // second and a least of 30 s, 1638400 bytes earn 100 s, while up to 491520 bytes the 30 s
    // stand.
    if (pace == 0) return start + least;
    const std::chrono::duration<double> earned(static_cast<double>(bytes_moved) / static_cast<double>(pace));
    return start + std::max(least, std::chrono::duration_cast<TransferClock::duration>(earned));
}

Transfer transfer(const Request& request, const Deadline& deadline, const std::stop_token& stop) {
    initialise_once();
    try {
        return Exchange(request, deadline).run(stop);
    } catch (const std::exception& error) {
        return failed(Failure::other, error.what());
    }
}

bool same_origin(const std::string& first, const std::string& second) {
    return std::ranges::all_of(
        std::array{CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}, [&](CURLUPart part) {
            // A part missing from the first URL makes the answer false, so two unreadable URLs
            // never count as one origin.
            const std::string text = url_part(first, part);
            return !text.empty() && curl_strequal(text.c_str(), url_part(second, part).c_str());
        });
}

std::string system_ca_bundle() {
    initialise_once();
    // Null when libcurl was built without a default bundle.
    const char* path = curl_version_info(CURLVERSION_NOW)->cainfo;
    return path ? path : "";
}

}  // namespace varnok::services::http
