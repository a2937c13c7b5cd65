// Debian's NTLM module never frees the MD4 digest that it fetches from OpenSSL, a few kilobytes for each login. The
// sanitizer's stack ends inside OpenSSL, so that is all that can be named. Only test programs that use NTLM link this.
extern "C" const char* __lsan_default_suppressions() // NOLINT
{
    return "leak:libcrypto.so";
}
