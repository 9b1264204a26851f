/*
 * Connects to a URI over TLS only to learn what is wrong with the server's certificate, then
 * reports the problem flags to a callback. A heap-allocated Check holds the callback and the flags
 * collected so far. It is passed as user data to the client's event handler, to the
 * accept-certificate handler that is attached during the handshake, and to the completion
 * callback, which calls done once and then deletes it.
 */
#include "web/CertificateCheck.h"

#include <gio/gio.h>

namespace vindel {
namespace {

struct Check {
  std::function<void(unsigned)> done;
  unsigned problems = 0;
};

gboolean refuse(GTlsConnection*, GTlsCertificate*, GTlsCertificateFlags errors, gpointer data) {
  static_cast<Check*>(data)->problems |= errors;
  // Any flags reported are OR-ed into problems.
  return FALSE;  // only looking: the connection goes no further
}

void onEvent(GSocketClient*, GSocketClientEvent event, GSocketConnectable*, GIOStream* connection,
             gpointer data) {
  // The handler is attached only once the client reaches the handshake on a TLS connection.
  if (event == G_SOCKET_CLIENT_TLS_HANDSHAKING && G_IS_TLS_CONNECTION(connection))
    g_signal_connect(connection, "accept-certificate", G_CALLBACK(refuse), data);
}

}  // namespace

void checkCertificate(const std::string& uri, std::function<void(unsigned problems)> done) {
  auto* check = new Check{std::move(done)};
  GSocketClient* client = g_socket_client_new();
  g_socket_client_set_tls(client, TRUE);
  // The timeout is in seconds.
  g_socket_client_set_timeout(client, 30);
  g_signal_connect(client, "event", G_CALLBACK(onEvent), check);
  g_socket_client_connect_to_uri_async(
      client, uri.c_str(), 443, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* check = static_cast<Check*>(data);
        GError* error = nullptr;
        GSocketConnection* connection =
            g_socket_client_connect_to_uri_finish(G_SOCKET_CLIENT(source), result, &error);
        if (connection) g_object_unref(connection);
        g_clear_error(&error);
        g_object_unref(source);
        // done runs whether or not the connection succeeded; if it failed before any certificate
        // was judged, problems is still 0.
        check->done(check->problems);
        delete check;
      },
      check);
}

}  // namespace vindel
