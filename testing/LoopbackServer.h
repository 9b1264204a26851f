#pragma once

// An HTTP (or HTTPS) server on 127.0.0.1 served by the test's own main loop:
// a test registers what each path answers and sees every request that came.
// Only for tests that link the engine (libsoup comes with it).

#include <libsoup/soup.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vindel::testing {

class LoopbackServer {
 public:
  struct Request {
    std::string path;
    std::string cookie;  // the Cookie header, empty when none came
  };
  struct Response {
    Response(int s = 200, std::string b = "") : status(s), body(std::move(b)) {}
    int status;
    std::string body;
    std::string type = "text/html; charset=utf-8";
    // Appended in order after the status is set, so a name given twice is sent twice.
    std::vector<std::pair<std::string, std::string>> headers;
  };
  using Handler = std::function<Response(const Request&)>;

  // With a certificate the server speaks HTTPS.
  explicit LoopbackServer(GTlsCertificate* certificate = nullptr) {
    server_ = certificate ? soup_server_new("tls-certificate", certificate, nullptr)
                          : soup_server_new(nullptr, nullptr);
    // A null path registers the callback for every path, so all routing happens in serve against
    // handlers_.
    soup_server_add_handler(server_, nullptr, &LoopbackServer::serve, this, nullptr);
    GError* error = nullptr;
    const auto options = static_cast<SoupServerListenOptions>(
        SOUP_SERVER_LISTEN_IPV4_ONLY | (certificate ? SOUP_SERVER_LISTEN_HTTPS : 0));
    // Port 0 lets the system choose a free port. A failed listen drops the error, leaves port_ at
    // 0 and makes listening() false.
    soup_server_listen_local(server_, 0, options, &error);
    if (error) g_error_free(error);
    GSList* uris = soup_server_get_uris(server_);
    // The first listening URI gives the chosen port; the list and each URI are released right
    // after.
    if (uris) port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    scheme_ = certificate ? "https" : "http";
  }
  ~LoopbackServer() {
    // Stops listening before the last reference goes, so no request reaches serve with a dead
    // pointer.
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // A later registration for the same path replaces the earlier one. Matching is on the exact path
  // string, with no prefix matching.
  void on(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }
  void page(const std::string& path, const std::string& html) {
    on(path, [html](const Request&) { return Response{200, html}; });
  }

  std::string url(const std::string& path = "/") const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  int port() const { return port_; }
  bool listening() const { return port_ > 0; }

  // Whether a request for the path has come.
  bool asked(const std::string& path) const {
    for (const auto& r : requests)
      if (r.path == path) return true;
    return false;
  }

  // Every request in arrival order, 404s included; public so that a test can read or clear it.
  std::vector<Request> requests;

 private:
  static void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                    gpointer data) {
    auto* self = static_cast<LoopbackServer*>(data);
    SoupMessageHeaders* in = soup_server_message_get_request_headers(message);
    const char* cookie = soup_message_headers_get_one(in, "Cookie");
    Request request{path ? path : "", cookie ? cookie : ""};
    self->requests.push_back(request);
    auto it = self->handlers_.find(request.path);
    Response response = it != self->handlers_.end() ? it->second(request) : Response{404, "nei"};
    SoupMessageHeaders* out = soup_server_message_get_response_headers(message);
    for (const auto& [name, value] : response.headers)
      soup_message_headers_append(out, name.c_str(), value.c_str());
    soup_server_message_set_status(message, response.status, nullptr);
    // SOUP_MEMORY_COPY has libsoup copy the body, because response is a local that ends when serve
    // returns.
    soup_server_message_set_response(message, response.type.c_str(), SOUP_MEMORY_COPY,
                                     response.body.data(), response.body.size());
  }

  SoupServer* server_ = nullptr;
  int port_ = 0;
  std::string scheme_;
  std::map<std::string, Handler> handlers_;
};

}  // namespace vindel::testing
