/*
 * Carries out one blocking HTTP exchange with a libcurl that is loaded at run time. Transfer
 * screens the address and the library, then makes a temporary Exchange: its constructor sets the
 * options, Run drives the transfer and the destructor frees the handles. A failed transfer comes
 * back in WebResponse::Error.
 */
#include "platform/net/http_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/base/shared_library.h"
#include "platform/device/device.h"
#include "platform/net/url.h"

// The header wraps these in macros that count their arguments, which would hide the members of the same name.
#undef curl_easy_setopt
#undef curl_easy_getinfo

namespace platform {
namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 1000;

struct CurlLibrary : engine::SharedLibrary {
  CurlLibrary() : SharedLibrary("libcurl.so.4") {
    if (IsUsable()) curl_global_init(CURL_GLOBAL_DEFAULT);
  }
  LIBRARY_FUNCTION(curl_global_init);
  LIBRARY_FUNCTION(curl_easy_init);
  LIBRARY_FUNCTION(curl_easy_setopt);
  LIBRARY_FUNCTION(curl_easy_getinfo);
  LIBRARY_FUNCTION(curl_easy_strerror);
  LIBRARY_FUNCTION(curl_easy_cleanup);
  LIBRARY_FUNCTION(curl_slist_append);
  LIBRARY_FUNCTION(curl_slist_free_all);
  LIBRARY_FUNCTION(curl_multi_init);
  LIBRARY_FUNCTION(curl_multi_add_handle);
  LIBRARY_FUNCTION(curl_multi_remove_handle);
  LIBRARY_FUNCTION(curl_multi_perform);
  LIBRARY_FUNCTION(curl_multi_poll);
  LIBRARY_FUNCTION(curl_multi_wakeup);
  LIBRARY_FUNCTION(curl_multi_info_read);
  LIBRARY_FUNCTION(curl_multi_cleanup);
};

// Holds a reference to the request, and curl reads the POST body from it without a copy, so the
// request has to outlive this object.
class Exchange {
 public:
  Exchange(const CurlLibrary& curl, const WebRequest& request) : _curl(curl), _request(request) {
    for (const std::string& header : request.Headers) _headers = curl.curl_slist_append(_headers, header.c_str());
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_HTTPHEADER, _headers);
    Set(CURLOPT_USERAGENT, fmt::format("Starhand/{}", AppVersion()).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began on https may not be redirected to plain http.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, HasScheme(request.Url, "https") ? "https" : "http,https");
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    // Keeps curl from using signals for timeouts, which do not mix with worker threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // A body may hold credentials, so it goes to the host that was named and to no other.
    Set(CURLOPT_FOLLOWLOCATION, request.Body ? 0L : 1L);
    if (request.Body) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
      Set(CURLOPT_POSTFIELDS, request.Body->data());
    }
    curl.curl_multi_add_handle(_multi, _easy);
  }

  ~Exchange() {
    // libcurl wants the easy handle out of the multi handle before either is freed, and the header
    // list alive until the transfer is over.
    _curl.curl_multi_remove_handle(_multi, _easy);
    _curl.curl_easy_cleanup(_easy);
    _curl.curl_multi_cleanup(_multi);
    _curl.curl_slist_free_all(_headers);
  }

  WebResponse Run(std::stop_token stop) {
    const CURLcode result = Wait(stop);
    if (result == CURLE_WRITE_ERROR) return {.Error = fmt::format("the answer exceeds {} bytes", _request.MaxBytes)};
    if (result != CURLE_OK) return {.Error = _curl.curl_easy_strerror(result)};
    long status = 0;
    _curl.curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // A 404 keeps its status and body, but its Error reads "HTTP status 404", so Ok() is false.
    return {static_cast<int>(status), std::move(_body), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
  }

 private:
  void Set(CURLoption option, auto value) { _curl.curl_easy_setopt(_easy, option, value); }

  // Through the multi interface, because only its wait can be cut short.
  CURLcode Wait(std::stop_token stop) {
    // Wakes the poll below from whichever thread requests the stop. A wakeup that comes before the
    // poll still ends the next one, so a stop between the loop's test and the poll is not missed.
    // Being local, the callback is gone before the destructor frees _multi.
    const std::stop_callback wake(stop, [this] { _curl.curl_multi_wakeup(_multi); });
    int count = 0;
    while (!stop.stop_requested() && _curl.curl_multi_perform(_multi, &count) == CURLM_OK) {
      if (const CURLMsg* done = _curl.curl_multi_info_read(_multi, &count)) return done->data.result;
      _curl.curl_multi_poll(_multi, nullptr, 0, PollMilliseconds, nullptr);
    }
    // Also reached when curl_multi_perform fails; Run turns either case into an error text.
    return CURLE_ABORTED_BY_CALLBACK;
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
    auto& self = *static_cast<Exchange*>(exchange);
    // With a limit of 100 and 90 bytes held, a piece of 10 fits and one of 11 is refused. Taking
    // fewer bytes than offered makes curl end with CURLE_WRITE_ERROR, which Run reports as an
    // answer too long.
    if (self._body.size() + count > self._request.MaxBytes) return 0;
    self._body.append(bytes, count);
    return count;
  }

  const CurlLibrary& _curl;
  const WebRequest& _request;
  // These initialisers use _curl, so it has to be declared above them.
  CURL* _easy = _curl.curl_easy_init();
  CURLM* _multi = _curl.curl_multi_init();
  curl_slist* _headers = nullptr;
  std::string _body;
};

}  // namespace

WebResponse Transfer(const WebRequest& request, std::stop_token stop) {
  if (!IsWebUrl(request.Url)) return {.Error = "not an http or https address"};
  const auto* curl = engine::LoadLibrary<CurlLibrary>();
  if (!curl) return {.Error = "libcurl is not installed"};
  return Exchange(*curl, request).Run(std::move(stop));
}

}  // namespace platform
