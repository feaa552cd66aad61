/*
 * Sends HTTP requests through one curl multi handle, without threads of its own. Send queues a
 * transfer and returns a call object, and Poll moves the transfers along and puts the reply or an
 * error into it. The transfer holds that object weakly, so a caller who drops it cancels the
 * request. A reply appears only during Poll, even for a request that was refused on sending.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/owned.h"

#include <curl/curl.h>

#include <chrono>
#include <list>

namespace ct::platform {
namespace {

using Steady = std::chrono::steady_clock;

constexpr size_t kLargestReply = 32 << 20;
constexpr long kMostRedirects = 5;

/// One request while curl works on it.
class Transfer {
public:
    Transfer(CURLM* multi, HttpRequest sent, std::weak_ptr<HttpCall> call)
        : multi(multi)
        , request(std::move(sent))
        , call(std::move(call))
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // or aborting would wait for a slow name look-up
        Set(CURLOPT_ACCEPT_ENCODING, "");
        // curl keeps this pointer and the one to body, so a transfer must not move in memory,
        // which std::list guarantees.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, &body);
        Set(CURLOPT_WRITEFUNCTION, &Collect);
        SetMethod();
        if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
            refusal = "not an http or https address";
        else if (!SetHeaders())
            refusal = "a header holds a line break";
        else
            curl_multi_add_handle(multi, easy.get());
    }

    // The handle must leave the multi handle before its own clean-up, which follows when the
    // members are destroyed.
    ~Transfer() { curl_multi_remove_handle(multi, easy.get()); }

    bool IsOver() const { return call.expired() || call.lock()->reply; }
    Steady::time_point SentAt() const { return sentAt; }

    void FailIfRefused() const
    {
        if (!refusal.empty())
            Deliver({.error = refusal});
    }

    void Finish(CURLcode result)
    {
        if (result != CURLE_OK)
            return Deliver({.error = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpReply reply{static_cast<int>(status), std::move(body)};
        // Index -1 picks the last request, so after redirects the headers are those of the final
        // answer.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header));)
            reply.headers.Set(header->name, header->value);
        Deliver(std::move(reply));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        curl_easy_setopt(easy.get(), option, value);
    }

    static size_t Collect(char* bytes, size_t, size_t count, void* target)
    {
        auto& collected = *static_cast<std::string*>(target);
        collected.append(bytes, count);
        // A count other than the one received makes curl abort with a write error. The limit of 32
        // MiB applies to the unpacked body.
        return collected.size() <= kLargestReply ? count : 0;
    }

    void SetMethod()
    {
        if (request.method != "GET") {
            Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
            // curl does not copy these bytes; they live in request as long as the transfer does.
            Set(CURLOPT_POSTFIELDS, request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        } else if (request.headers.entries.empty()) {
            // Only a bare GET follows redirects: headers and bodies may hold tokens, meant for this host alone.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirects);
        }
    }

    bool SetHeaders()
    {
        for (const auto& [name, value] : request.headers.entries) {
            const std::string line = name + ": " + value;
            // A line break would end this header early and turn the rest into another one.
            if (line.find_first_of("\r\n") != std::string::npos)
                return false;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers.get());
        return true;
    }

    void Deliver(HttpReply reply) const
    {
        if (const auto waiting = call.lock())
            waiting->reply = std::move(reply);
    }

    CURLM* multi;
    HttpRequest request;
    std::weak_ptr<HttpCall> call;
    std::string body;
    std::string refusal;
    Steady::time_point sentAt = Steady::now();
    // Declared before easy and therefore freed after it, as curl still refers to the list until
    // then.
    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

class CurlHttp final : public Http {
public:
    explicit CurlHttp(double patienceSeconds)
        : patience(patienceSeconds)
    {
    }

    std::shared_ptr<HttpCall> Send(HttpRequest request) override
    {
        if (!multi)
            multi.reset(curl_multi_init());
        auto call = std::make_shared<HttpCall>();
        transfers.emplace_back(multi.get(), std::move(request), call);
        return call;
    }

    void Poll() override
    {
        while (!transfers.empty()) {
            Step();
            // The newest transfer is at the back, so once it has waited long enough the older ones
            // have too. With a patience of 0 there is one step and no waiting.
            if (transfers.empty() || Steady::now() - transfers.back().SentAt() >= patience)
                return;
            curl_multi_poll(multi.get(), nullptr, 0, 10, nullptr);
        }
    }

private:
    void Step()
    {
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->Finish(message->data.result);
        }
        // Refused transfers were not given to curl, so no message comes for them. Removal waits
        // until the messages are read, because removing a handle invalidates its message.
        std::ranges::for_each(transfers, &Transfer::FailIfRefused);
        transfers.remove_if(std::mem_fn(&Transfer::IsOver));
    }

    std::chrono::duration<double> patience;
    // Outlives the transfers, which are destroyed first and still detach from it.
    Owned<CURLM, curl_multi_cleanup> multi;
    std::list<Transfer> transfers;
};

} // namespace

std::unique_ptr<Http> MakeNetworkHttp(double patienceSeconds)
{
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlHttp>(patienceSeconds);
}

} // namespace ct::platform
