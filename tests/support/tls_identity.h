#pragma once

#include <memory>
#include <string>

using SSL_CTX = struct ssl_ctx_st;

namespace zv::test {

// A key and a certificate for 127.0.0.1, made afresh, that no one but the test trusts.
class tls_identity {
public:
    tls_identity();

    // Writes the certificate, in PEM, to hand to the client as the only one that it trusts.
    void write_certificate(const std::string& path) const;

    // The server's side of a connection.
    SSL_CTX* context() const { return context_.get(); }

private:
    std::string certificate_pem_;
    std::shared_ptr<SSL_CTX> context_;
};

} // namespace zv::test
