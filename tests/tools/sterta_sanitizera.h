// Whether a sanitizer that takes over malloc runs in this build: the address
// and the thread sanitizers keep the heap to themselves and add shadow
// memory of their own, so a test that counts malloc's bytes or the
// process's resident memory skips under them.
#pragma once

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kStertaSanitizera = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kStertaSanitizera = true;
#else
constexpr bool kStertaSanitizera = false;
#endif
#else
constexpr bool kStertaSanitizera = false;
#endif
