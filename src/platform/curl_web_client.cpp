#include "platform/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace sv {
namespace {

constexpr long kMaxRedirects = 5;
// Longest the worker sleeps while transfers run: how soon it notices an abandoned request.
constexpr int kBusyWaitMs = 200;
// Longest it sleeps with nothing to do; new jobs and stopping wake it at once anyway.
constexpr int kIdleWaitMs = 10000;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Job {
  std::weak_ptr<WebRequest> request;
  std::string url;
  bool post = false;
  std::string body;
  WebHeaders headers;  // "Content-Type" included for a POST
};

struct Finished {
  std::weak_ptr<WebRequest> request;
  WebResult result;
};

// One running transfer; its easy handle's private pointer points back at it.
struct Transfer {
  std::weak_ptr<WebRequest> request;
  CURL* easy = nullptr;
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  curl_slist* headers = nullptr;  // owned; freed with the transfer
};

// Keeps the answer's bytes, as decoded by libcurl, up to the transfer's cap; one byte past it
// aborts the transfer, which drops the connection.
size_t AppendBody(char* data, size_t size, size_t count, void* userdata) {
  auto& transfer = *static_cast<Transfer*>(userdata);
  const size_t bytes = size * count;
  if (bytes > transfer.maxBytes - transfer.body.size()) {
    transfer.tooLarge = true;
    return 0;
  }
  transfer.body.append(data, bytes);
  return bytes;
}

std::string TooLargeError(size_t maxBytes) {
  return "answer larger than " + std::to_string(maxBytes) + " bytes";
}

WebResult ResultOf(CURLcode code, Transfer& transfer) {
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) return {"", TooLargeError(transfer.maxBytes)};
  if (code != CURLE_OK) return {"", curl_easy_strerror(code)};
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  const int answered = static_cast<int>(status);
  if (status >= 400) return {std::move(transfer.body), "HTTP " + std::to_string(status), answered};
  return {std::move(transfer.body), "", answered};
}

}  // namespace

// The background side: a job queue, one thread driving a curl multi handle, and the list of
// results waiting for the frame loop. Everything shared is behind `mutex_` except the multi
// handle's wake-up, which libcurl allows from any thread.
class CurlWebClient::Worker {
 public:
  Worker(long connectMs, long totalMs, size_t maxAnswerBytes, std::string caFile);
  ~Worker();

  void Submit(Job job);
  std::vector<Finished> TakeFinished();

 private:
  void Run();
  void StartQueued();
  void Start(Job job);
  void Configure(Transfer& transfer, const Job& job) const;
  void ConfigurePost(Transfer& transfer, const Job& job) const;
  void CollectDone();
  void DropAbandoned();
  void Release(Transfer* transfer);
  void Publish(std::weak_ptr<WebRequest> request, WebResult result);

  const long connectMs_;
  const long totalMs_;
  const size_t maxAnswerBytes_;
  const std::string caFile_;
  CURLM* multi_ = nullptr;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<Job> queued_;         // guarded by mutex_
  std::vector<Finished> finished_;  // guarded by mutex_
  std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only
  std::thread thread_;
};

CurlWebClient::Worker::Worker(long connectMs, long totalMs, size_t maxAnswerBytes, std::string caFile)
    : connectMs_(connectMs), totalMs_(totalMs), maxAnswerBytes_(maxAnswerBytes), caFile_(std::move(caFile)) {
  InitCurlOnce();
  multi_ = curl_multi_init();
  if (multi_) thread_ = std::thread([this] { Run(); });
}

CurlWebClient::Worker::~Worker() {
  stopping_ = true;
  if (!multi_) return;
  curl_multi_wakeup(multi_);
  thread_.join();
  curl_multi_cleanup(multi_);
}

void CurlWebClient::Worker::Submit(Job job) {
  if (!multi_) {
    Publish(std::move(job.request), {"", "web client unavailable"});
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
  }
  curl_multi_wakeup(multi_);
}

std::vector<Finished> CurlWebClient::Worker::TakeFinished() {
  std::lock_guard lock(mutex_);
  return std::exchange(finished_, {});
}

void CurlWebClient::Worker::Publish(std::weak_ptr<WebRequest> request, WebResult result) {
  std::lock_guard lock(mutex_);
  finished_.push_back({std::move(request), std::move(result)});
}

void CurlWebClient::Worker::Run() {
  while (!stopping_) {
    StartQueued();
    int running = 0;
    curl_multi_perform(multi_, &running);
    CollectDone();
    DropAbandoned();
    curl_multi_poll(multi_, nullptr, 0, active_.empty() ? kIdleWaitMs : kBusyWaitMs, nullptr);
  }
  // Stopping aborts whatever is still in flight; those requests never complete.
  while (!active_.empty()) Release(active_.back().get());
}

void CurlWebClient::Worker::StartQueued() {
  std::vector<Job> jobs;
  {
    std::lock_guard lock(mutex_);
    jobs.swap(queued_);
  }
  for (Job& job : jobs) {
    if (!job.request.expired()) Start(std::move(job));
  }
}

void CurlWebClient::Worker::Start(Job job) {
  auto transfer = std::make_unique<Transfer>();
  transfer->request = std::move(job.request);
  transfer->maxBytes = maxAnswerBytes_;
  transfer->easy = curl_easy_init();
  if (!transfer->easy) {
    Publish(std::move(transfer->request), {"", curl_easy_strerror(CURLE_OUT_OF_MEMORY)});
    return;
  }
  Configure(*transfer, job);
  if (CURLMcode code = curl_multi_add_handle(multi_, transfer->easy); code != CURLM_OK) {
    curl_easy_cleanup(transfer->easy);
    Publish(std::move(transfer->request), {"", curl_multi_strerror(code)});
    return;
  }
  active_.push_back(std::move(transfer));
}

void CurlWebClient::Worker::Configure(Transfer& transfer, const Job& job) const {
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // An announced length past the cap is refused before any byte arrives.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerBytes_));
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs_);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs_);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // The write callback sees decoded bytes, so the cap holds for compressed answers too.
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Starvault");
  if (!caFile_.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
  // Do not wait for a name lookup that is still running when a transfer is dropped.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  if (job.post) ConfigurePost(transfer, job);
}

void CurlWebClient::Worker::ConfigurePost(Transfer& transfer, const Job& job) const {
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job.body.c_str());
  // The headers may carry a secret: never send them on to wherever a redirect points.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  for (const auto& [name, value] : job.headers) {
    transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

void CurlWebClient::Worker::CollectDone() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    const CURLcode code = message->data.result;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    Publish(transfer->request, ResultOf(code, *transfer));
    Release(transfer);
  }
}

void CurlWebClient::Worker::DropAbandoned() {
  std::vector<Transfer*> abandoned;
  for (auto& transfer : active_) {
    if (transfer->request.expired()) abandoned.push_back(transfer.get());
  }
  for (Transfer* transfer : abandoned) Release(transfer);
}

void CurlWebClient::Worker::Release(Transfer* transfer) {
  curl_multi_remove_handle(multi_, transfer->easy);
  curl_easy_cleanup(transfer->easy);
  curl_slist_free_all(transfer->headers);
  std::erase_if(active_, [transfer](const auto& owned) { return owned.get() == transfer; });
}

CurlWebClient::CurlWebClient(std::chrono::milliseconds connectTimeout,
                             std::chrono::milliseconds totalTimeout, size_t maxAnswerBytes, std::string caFile)
    : worker_(std::make_unique<Worker>(static_cast<long>(connectTimeout.count()),
                                       static_cast<long>(totalTimeout.count()), maxAnswerBytes, std::move(caFile))) {}

CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<WebRequest> CurlWebClient::Get(const std::string& url) {
  auto request = std::make_shared<WebRequest>(url);
  worker_->Submit({request, url});
  return request;
}

std::shared_ptr<WebRequest> CurlWebClient::Post(const std::string& url, const std::string& body,
                                                const std::string& contentType, const WebHeaders& headers) {
  auto request = std::make_shared<WebRequest>(url);
  Job job{request, url, true, body, headers};
  job.headers.emplace_back("Content-Type", contentType);
  worker_->Submit(std::move(job));
  return request;
}

void CurlWebClient::Poll() {
  for (Finished& finished : worker_->TakeFinished()) {
    if (auto request = finished.request.lock()) request->Complete(std::move(finished.result));
  }
}

}  // namespace sv
