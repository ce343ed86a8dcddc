#pragma once

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <memory>
#include <string>

#include "tests/support/LoopbackListener.h"

namespace testsupport {

// An https server on 127.0.0.1 whose certificate, made when it starts, is
// signed by itself: a client that verifies its peers refuses it during the
// handshake. One that does not gets through and receives "200 OK", and the
// server counts it.
class SelfSignedTlsServer {
public:
    SelfSignedTlsServer() : context_(SSL_CTX_new(TLS_server_method())) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        if (context_ != nullptr && key != nullptr && certificate != nullptr &&
            Sign(certificate, key) && SSL_CTX_use_certificate(context_, certificate) == 1 &&
            SSL_CTX_use_PrivateKey(context_, key) == 1) {
            listener_ = std::make_unique<LoopbackListener>([this](int client) { Serve(client); });
        }
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    ~SelfSignedTlsServer() {
        listener_.reset();
        SSL_CTX_free(context_);
    }
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    bool Listening() const { return listener_ != nullptr && listener_->Listening(); }
    std::string Url(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(listener_->Port()) + path;
    }
    int ClientsLetThrough() const { return letThrough_; }

private:
    static bool Sign(X509* certificate, EVP_PKEY* key) {
        constexpr long kValidSeconds = 3600;
        X509_NAME* name = X509_get_subject_name(certificate);
        const auto* host = reinterpret_cast<const unsigned char*>("127.0.0.1");
        return ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1 &&
               X509_gmtime_adj(X509_getm_notBefore(certificate), 0) != nullptr &&
               X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds) != nullptr &&
               X509_set_pubkey(certificate, key) == 1 &&
               X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) == 1 &&
               X509_set_issuer_name(certificate, name) == 1 &&
               X509_sign(certificate, key, EVP_sha256()) > 0;
    }

    void Serve(int client) {
        // Blocking reads and writes that give up, so that a stuck peer cannot
        // keep the server from going.
        const timeval limit{2, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        SSL* tls = SSL_new(context_);
        if (tls == nullptr || SSL_set_fd(tls, client) != 1 || SSL_accept(tls) != 1) {
            SSL_free(tls);
            return;
        }
        ++letThrough_;
        char request[4096];
        SSL_read(tls, request, sizeof request);
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        SSL_write(tls, answer.data(), static_cast<int>(answer.size()));
        SSL_shutdown(tls);
        SSL_free(tls);
    }

    SSL_CTX* context_;
    std::atomic<int> letThrough_ = 0;
    // Made once the certificate is in place; ends its handlers before the context goes.
    std::unique_ptr<LoopbackListener> listener_;
};

}  // namespace testsupport
