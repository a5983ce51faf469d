#include "support/cloud/StandinCloud.h"

#include <QDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace testsupport {

namespace testcertificate_detail {

struct Deleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    void operator()(X509* cert) const { X509_free(cert); }
    void operator()(BIO* bio) const { BIO_free(bio); }
    void operator()(X509_EXTENSION* ext) const { X509_EXTENSION_free(ext); }
};

bool addExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, Deleter> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

} // namespace testcertificate_detail

TestCertificate makeTestCertificate(const QString& folder)
{
    using testcertificate_detail::Deleter;
    QDir().mkpath(folder);
    std::unique_ptr<EVP_PKEY, Deleter> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, Deleter> cert(X509_new());
    if (!key || !cert)
        qFatal("test certificate: OpenSSL could not make a key");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    const bool extensionsOk =
        testcertificate_detail::addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE")
        && testcertificate_detail::addExtension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign")
        && testcertificate_detail::addExtension(cert.get(), NID_ext_key_usage, "serverAuth")
        && testcertificate_detail::addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")
        && testcertificate_detail::addExtension(cert.get(), NID_subject_key_identifier, "hash");
    if (!extensionsOk || X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0)
        qFatal("test certificate: OpenSSL could not sign");

    TestCertificate result;
    result.certificatePath = QDir(folder).filePath(QStringLiteral("standin-cert.pem"));
    result.keyPath = QDir(folder).filePath(QStringLiteral("standin-key.pem"));
    std::unique_ptr<BIO, Deleter> certOut(BIO_new_file(result.certificatePath.toLocal8Bit().constData(), "w"));
    std::unique_ptr<BIO, Deleter> keyOut(BIO_new_file(result.keyPath.toLocal8Bit().constData(), "w"));
    if (!certOut || !keyOut || PEM_write_bio_X509(certOut.get(), cert.get()) != 1
        || PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
        qFatal("test certificate: cannot write the PEM files");
    return result;
}

} // namespace testsupport
