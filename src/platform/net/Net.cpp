/*
 * Fetches one https URL with libcurl and blocks the calling thread until the transfer ends, times
 * out or is cancelled. HttpsGet vets the text, has curl's URL parser check it again and fetches
 * the parsed form. Curl hands the body in chunks to WriteBody, which gathers them in a Transfer
 * under a byte cap. OutcomeOf then turns curl's result into an HttpsOutcome, and HttpsGet adds the
 * cases it does not cover: a cancel and a status outside 200 to 299.
 */
#include "platform/net/Net.h"

#include <curl/curl.h>

#include <cctype>
#include <memory>
#include <mutex>

#include <fmt/core.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Longest wait between two looks at the cancel flag.
constexpr long kPollMs = 50;
constexpr long kMaxRedirects = 5;

void InitCurlOnce() {
    // curl_global_init must finish before other curl use; call_once makes threads that arrive
    // together wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct CurlTextDeleter {
    void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlTextDeleter>;

CurlText UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // Flags of 0 ask for no default port, so a URL without one gives null here.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) {
        return nullptr;
    }
    return CurlText(text);
}

// What the log may show of a URL: no credentials, no query.
std::string Redacted(CURLU* url) {
    CurlText host = UrlPart(url, CURLUPART_HOST);
    CurlText port = UrlPart(url, CURLUPART_PORT);
    CurlText path = UrlPart(url, CURLUPART_PATH);
    return fmt::format("https://{}{}{}{}", host ? host.get() : "", port ? ":" : "", port ? port.get() : "",
                       path ? path.get() : "");
}

// The error goes to the log, so the messages passed in quote the timeout or the scheme at most,
// never the URL.
HttpsResponse Refuse(std::string error) {
    HttpsResponse response;
    response.outcome = HttpsOutcome::Refused;
    response.error = std::move(error);
    Log::Warning("Net", "HttpsGet", response.error);
    return response;
}

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // body.size() never exceeds maxBytes, so the subtraction cannot wrap, while adding bytes to
    // the size could. With a cap of 100 and 90 held, 10 more fit and 20 are turned down whole;
    // returning 0 for them makes curl stop with CURLE_WRITE_ERROR.
    if (bytes > transfer->maxBytes - transfer->body.size()) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

HttpsOutcome OutcomeOf(CURLcode code, const Transfer& transfer) {
    switch (code) {
        case CURLE_OK:
            return HttpsOutcome::Ok;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpsOutcome::TimedOut;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpsOutcome::TooLarge;
        // tooLarge tells our own stop at the cap from other write errors.
        case CURLE_WRITE_ERROR:
            return transfer.tooLarge ? HttpsOutcome::TooLarge : HttpsOutcome::Failed;
        // A redirect to a scheme other than https ends here.
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpsOutcome::Refused;
        default:
            return HttpsOutcome::Failed;
    }
}

}  // namespace

std::string_view HttpsOutcomeName(HttpsOutcome outcome) {
    switch (outcome) {
        case HttpsOutcome::Ok:
            return "ok";
        case HttpsOutcome::Refused:
            return "refused";
        case HttpsOutcome::Failed:
            return "failed";
        case HttpsOutcome::HttpError:
            return "http error";
        case HttpsOutcome::TimedOut:
            return "timed out";
        case HttpsOutcome::TooLarge:
            return "too large";
        case HttpsOutcome::Cancelled:
            return "cancelled";
    }
    return "failed";
}

HttpsResponse HttpsGet(std::string_view url, std::chrono::milliseconds timeout,
                       const HttpsGetOptions& options) {
    InitCurlOnce();
    if (timeout.count() <= 0) {
        // curl reads 0 as "no limit", which would let a silent server hang the caller for good.
        return Refuse(fmt::format("timeout {} ms is not positive", timeout.count()));
    }
    // curl's parser forgives a lot ("https:///x" becomes host "x", a backslash moves the host), so
    // the text must already be a plain absolute https URL before curl sees it.
    constexpr std::string_view kPrefix = "https://";
    // Strictly longer than the prefix, so url[kPrefix.size()] below exists; the bare prefix is
    // refused here. Case is ignored, so an upper-case HTTPS passes.
    bool https = url.size() > kPrefix.size();
    for (std::size_t i = 0; https && i < kPrefix.size(); ++i) {
        https = std::tolower(static_cast<unsigned char>(url[i])) == kPrefix[i];
    }
    if (!https) {
        return Refuse("only https:// URLs are fetched");
    }
    if (url[kPrefix.size()] == '/') {
        return Refuse("the URL has no host");
    }
    // This also catches an embedded NUL, at which c_str() below would cut the text. Bytes from
    // 0x80 up pass.
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || c == '\\') {
            return Refuse("the URL holds a space, a control byte or a backslash");
        }
    }
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return Refuse("not a valid absolute URL");
    }
    CurlText scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    if (!scheme || std::string_view(scheme.get()) != "https") {
        return Refuse(fmt::format("only https is fetched, not '{}'", scheme ? scheme.get() : ""));
    }
    CurlText host = UrlPart(parsed.get(), CURLUPART_HOST);
    // The transfer gets this text, rebuilt from the parsed parts, so curl fetches what was
    // checked.
    CurlText normalized = UrlPart(parsed.get(), CURLUPART_URL);
    if (!host || *host.get() == '\0' || !normalized) {
        return Refuse("the URL has no host");
    }
    const std::string shown = Redacted(parsed.get());

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) {
        HttpsResponse response;
        response.error = "curl could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = options.maxBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, normalized.get());
    // Both limits are needed: the first covers the URL itself, the second the redirect targets.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options.caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, options.caFile.c_str());
    }
    // Keeps curl from using signals for timeouts, which would act on the whole process.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    // Lets curl give up early on an announced length over the cap; WriteBody counts what really
    // arrives. Curl reads 0 as no limit, but WriteBody then turns down the first byte.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

    // The multi interface lets us look at the cancel flag while curl waits on the network.
    CURLM* multi = curl_multi_init();
    curl_multi_add_handle(multi, handle);
    bool cancelled = false;
    // Starts at 1 to enter the loop. The flag is read before the first perform, so a cancel set in
    // advance sends nothing.
    int running = 1;
    while (running > 0) {
        if (options.cancel != nullptr && options.cancel->load()) {
            cancelled = true;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0) {
            break;
        }
        curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    }
    // Stands when curl_multi_perform fails and no finished message is queued, so the outcome
    // becomes Failed.
    CURLcode code = CURLE_RECV_ERROR;
    int queued = 0;
    // Read before the handle is removed, since removing it invalidates the messages.
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
            code = message->data.result;
        }
    }
    curl_multi_remove_handle(multi, handle);
    curl_multi_cleanup(multi);

    HttpsResponse response;
    // Gives 0 when no response arrived; after redirects it is the last response's status.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (cancelled) {
        response.outcome = HttpsOutcome::Cancelled;
        response.error = "cancelled";
        Log::Info("Net", "HttpsGet", fmt::format("{}: cancelled", shown));
        return response;
    }
    response.outcome = OutcomeOf(code, transfer);
    // Curl counts a 404 as a success, as CURLOPT_FAILONERROR is not set, so the status decides
    // here.
    if (response.outcome == HttpsOutcome::Ok && (response.status < 200 || response.status > 299)) {
        response.outcome = HttpsOutcome::HttpError;
        response.error = fmt::format("HTTP status {}", response.status);
    } else if (response.outcome == HttpsOutcome::TooLarge) {
        response.error = fmt::format("the body passes the cap of {} bytes", options.maxBytes);
    } else if (response.outcome != HttpsOutcome::Ok) {
        response.error = errorText[0] != '\0' ? std::string(errorText) : curl_easy_strerror(code);
    }
    // An error page is kept for the caller; a partial body from a timeout or failure is dropped.
    if (response.outcome == HttpsOutcome::Ok || response.outcome == HttpsOutcome::HttpError) {
        response.body = std::move(transfer.body);
    }
    if (!response.Ok()) {
        Log::Warning("Net", "HttpsGet",
                     fmt::format("{}: {} ({})", shown, HttpsOutcomeName(response.outcome), response.error));
    }
    return response;
}

}  // namespace platform
