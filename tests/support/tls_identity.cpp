/*
 * Makes a fresh P-256 key and a certificate signed with it, and loads both into a TLS server
 * context. The certificate is also kept as PEM text, so that a test can write it out for the
 * client while the context serves the connection.
 */
#include "support/tls_identity.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <fstream>

namespace zv::test {
namespace {

constexpr long valid_seconds = 24 * 60 * 60;

using key_ptr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using certificate_ptr = std::unique_ptr<X509, decltype(&X509_free)>;

// The certificate stands as both issuer and subject, as it signs itself. X509_add_ext stores a
// copy, so the extension is freed here.
void add_extension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    ASSERT_NE(extension, nullptr);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

certificate_ptr self_signed(EVP_PKEY* key) {
    certificate_ptr certificate(X509_new(), X509_free);
    // The field counts from 0, so 2 means version 3, the one that has extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), valid_seconds);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // The issuer equals the subject, which lets the certificate serve as its own root.
    X509_set_issuer_name(certificate.get(), name);
    add_extension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Clients compare an IP address with this extension, not with the common name.
    add_extension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1");
    // Signing comes last because the signature covers all the fields above; a result of 0 means
    // failure.
    EXPECT_GT(X509_sign(certificate.get(), key, EVP_sha256()), 0);
    return certificate;
}

std::string as_pem(X509* certificate) {
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    // The bytes belong to the BIO, so they are copied before it goes.
    return {bytes, static_cast<std::size_t>(size)};
}

} // namespace

tls_identity::tls_identity() : context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    const key_ptr key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const certificate_ptr certificate = self_signed(key.get());
    certificate_pem_ = as_pem(certificate.get());
    // The context takes its own references, so key and certificate may be freed when the
    // constructor ends.
    EXPECT_EQ(SSL_CTX_use_certificate(context_.get(), certificate.get()), 1);
    EXPECT_EQ(SSL_CTX_use_PrivateKey(context_.get(), key.get()), 1);
}

void tls_identity::write_certificate(const std::string& path) const {
    std::ofstream(path, std::ios::binary) << certificate_pem_;
}

} // namespace zv::test
