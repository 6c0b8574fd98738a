// SHA-1 on the SHA instructions of x86 processors, which run four steps at a time.
#include "engine/CompresionSHA1.h"

#if defined(__x86_64__) && defined(__GNUC__)

#include <utility>

#include <cpuid.h>
#include <immintrin.h>

#define CON_INSTRUCCIONES_SHA [[gnu::target("sha,sse4.1")]]

namespace {

constexpr int PasosPorGrupo = 4;

// Every vector holds four words, the first of them in its highest lane.
struct TVectores {
    __m128i ABCD;
    /// E before the first group. Later, ABCD as it stood a group ago: its A, rotated, is now E.
    __m128i Anterior;
    /// The last sixteen words of the schedule, as a ring.
    __m128i W[4];
};

template <int Grupo>
CON_INSTRUCCIONES_SHA inline void CuatroPasos(TVectores &v, TBloque bloque) {
    __m128i &w = v.W[Grupo % 4];
    if constexpr (Grupo * PasosPorGrupo < PalabrasPorBloque) {
        const __m128i alReves = _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
        const auto *bytes = reinterpret_cast<const __m128i *>(bloque.data());
        w = _mm_shuffle_epi8(_mm_loadu_si128(bytes + Grupo), alReves);
    } else {
        w = _mm_sha1msg1_epu32(w, v.W[(Grupo + 1) % 4]);
        w = _mm_xor_si128(w, v.W[(Grupo + 2) % 4]);
        w = _mm_sha1msg2_epu32(w, v.W[(Grupo + 3) % 4]);
    }

    constexpr int vuelta = Grupo * PasosPorGrupo / PasosPorVueltaSHA1;
    const __m128i wMasE =
        Grupo == 0 ? _mm_add_epi32(v.Anterior, w) : _mm_sha1nexte_epu32(v.Anterior, w);
    v.Anterior = v.ABCD;
    v.ABCD = _mm_sha1rnds4_epu32(v.ABCD, wMasE, vuelta);
}

template <int... Grupos>
CON_INSTRUCCIONES_SHA inline void TodosLosPasos(TVectores &v, TBloque bloque,
                                                std::integer_sequence<int, Grupos...>) {
    (CuatroPasos<Grupos>(v, bloque), ...);
}

CON_INSTRUCCIONES_SHA void Comprimir(TEstadoSHA1 estado, const TByte *bloques,
                                     std::size_t numBloques) {
    constexpr int carrilesAlReves = _MM_SHUFFLE(0, 1, 2, 3);
    auto *h0aH3 = reinterpret_cast<__m128i *>(estado.data());
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(h0aH3), carrilesAlReves);
    __m128i e = _mm_set_epi32(static_cast<int>(estado[4]), 0, 0, 0);

    for (std::size_t i = 0; i < numBloques; ++i) {
        TVectores v{abcd, e, {}};
        TodosLosPasos(v, BloqueEn(bloques, i),
                      std::make_integer_sequence<int, PasosSHA1 / PasosPorGrupo>());
        abcd = _mm_add_epi32(abcd, v.ABCD);
        e = _mm_sha1nexte_epu32(v.Anterior, e);
    }

    _mm_storeu_si128(h0aH3, _mm_shuffle_epi32(abcd, carrilesAlReves));
    estado[4] = static_cast<TPalabra>(_mm_extract_epi32(e, 3));
}

} // namespace

TCompresorSHA1 CompresorSHA1DelProcesador() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    const bool tieneSHA = __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx & bit_SHA);
    return tieneSHA && __builtin_cpu_supports("sse4.1") ? Comprimir : nullptr;
}

#else

TCompresorSHA1 CompresorSHA1DelProcesador() {
    return nullptr;
}

#endif
