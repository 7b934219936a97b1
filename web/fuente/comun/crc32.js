// CRC-32 (el de zip y PNG) de un texto en UTF-8, en 8 cifras hexadecimales:
// cambia con cualquier carácter cambiado, quitado o de más, y con dos
// cambiados de sitio.
const Tabla = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

export function crc32(texto) {
  let c = 0xffffffff;
  for (const byte of new TextEncoder().encode(texto)) c = Tabla[(c ^ byte) & 0xff] ^ (c >>> 8);
  return ((c ^ 0xffffffff) >>> 0).toString(16).padStart(8, "0");
}
