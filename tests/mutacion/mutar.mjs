// Las pruebas de mutación del programa: cada mutante de mutantes.mjs,
// construido en una copia del proyecto y pasado por sus pruebas (CTest y,
// si sobrevive a CTest, las de la página sin navegador, que leen lo que el
// programa anota). Al final, la tabla por fichero y los que sobreviven.
//
//   node tests/mutacion/mutar.mjs [--copias N] [--muestra N --semilla S] [--vivos] [--tabla] [fichero...]
//   node tests/mutacion/mutar.mjs --equivalentes
//
// Un mutante que sobrevive a las pruebas de siempre pasa también por las de
// AddressSanitizer y UndefinedBehaviorSanitizer (las de make test-asan):
// escribir fuera de un vector solo lo ven ellas. --vivos: solo los que
// sobrevivieron en el informe anterior (tras añadir una prueba); --tabla:
// solo la tabla del informe anterior (tras añadir un equivalente).
//
// Un mutante que sobrevive y que ninguna prueba puede notar (hace lo mismo
// que el original) va en equivalentes.txt, con su porqué: no cuenta. Uno de
// la lista que ya no casa con ningún mutante (su línea cambió o ya no está)
// para la herramienta antes de empezar; --equivalentes solo mira eso (lo
// hace CTest).
import { execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { cpus } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { parseArgs } from "node:util";

import { generador } from "../../web/fuente/comun/tareas.js";
import { aplicar, dondeEsta, mutantes } from "./mutantes.mjs";

const raiz = fileURLToPath(new URL("../../", import.meta.url));
const carpeta = join(raiz, "build-mutacion");

const { values: opciones, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    copias: { type: "string", default: String(Math.max(1, Math.floor(cpus().length / 2))) },
    muestra: { type: "string" },
    semilla: { type: "string", default: "1" },
    vivos: { type: "boolean", default: false },
    tabla: { type: "boolean", default: false },
    equivalentes: { type: "boolean", default: false },
  },
});

// Lo que se muta: el núcleo, su plataforma de Linux, las operaciones, los
// diálogos y el menú (las plataformas de Windows y de la web tienen sus
// propias pruebas, fuera de CTest en Linux).
const Ficheros = readdirSync(join(raiz, "src"), { recursive: true })
  .map((f) => `src/${f}`)
  .sort()
  .filter((f) => /\.(cpp|h)$/.test(f) && !/console\/(windows|web)\/|^src\/web\/|main\.cpp$/.test(f));
const ficheros = positionals.length > 0 ? positionals : Ficheros;

// Las pruebas de los guiones de publicación no miran el código mutado.
const FueraDeCTest = "^Publicacion\\.";

const equivalentes = new Map(
  readFileSync(join(raiz, "tests/mutacion/equivalentes.txt"), "utf8")
    .split("\n")
    .filter((l) => l.trim() !== "" && !l.startsWith("#"))
    .map((l) => {
      const [fichero, linea, cambio, orden, porque] = l.split("\t");
      return [`${fichero}\t${linea}\t${cambio}\t${orden}`, porque];
    }),
);

const mutantesDe = (fichero) => {
  const texto = readFileSync(join(raiz, fichero), "utf8");
  const suyos = mutantes(texto);
  return suyos.map((m) => ({ fichero, ...m, ...dondeEsta(texto, m, suyos) }));
};
const deTodos = new Set(Ficheros.flatMap(mutantesDe).map((m) => `${m.fichero}\t${m.clave}`));
const sinMutante = [...equivalentes.keys()].filter((e) => !deTodos.has(e));
if (sinMutante.length > 0) {
  console.error(`equivalentes.txt tiene ${sinMutante.length} que ya no son de ningún mutante:`);
  for (const e of sinMutante) console.error(`  ${e.replaceAll("\t", " | ")}`);
  process.exit(1);
}
if (opciones.equivalentes) {
  console.log(`Los ${equivalentes.size} equivalentes son de mutantes de ahora.`);
  process.exit(0);
}

let todos = ficheros.flatMap(mutantesDe);
if (opciones.muestra !== undefined) todos = muestra(todos, Number(opciones.muestra), Number(opciones.semilla));
// Con --vivos o con ficheros, los demás resultados del informe anterior
// siguen como eran: así la tabla es siempre la de todos.
const clave = (r) => `${r.fichero}\t${r.clave}`;
let anteriores = [];
if (opciones.tabla) todos = [];
if (opciones.vivos || opciones.tabla || positionals.length > 0) {
  const informe = join(carpeta, "informe.json");
  const antes = existsSync(informe) ? JSON.parse(readFileSync(informe, "utf8")).resultados : [];
  if (opciones.vivos) {
    const vivos = new Set(antes.filter((r) => r.estado === "sobrevive" || r.estado === "fallo").map(clave));
    todos = todos.filter((m) => vivos.has(clave(m)));
  }
  const ahora = new Set(todos.map(clave));
  anteriores = antes.filter(
    (r) => !ahora.has(clave(r)) && (opciones.vivos || opciones.tabla || !ficheros.includes(r.fichero)),
  );
}

// Una muestra que se repite con la misma semilla (el generador de las
// tareas de la página).
function muestra(lista, cuantos, semilla) {
  const azar = generador(semilla);
  const copia = [...lista];
  for (let i = copia.length - 1; i > 0; i--) {
    const j = Math.floor(azar() * (i + 1));
    [copia[i], copia[j]] = [copia[j], copia[i]];
  }
  return copia.slice(0, cuantos).sort((a, b) => a.fichero.localeCompare(b.fichero) || a.desde - b.desde);
}

function ejecutar(orden, argumentos, cwd, entorno = {}) {
  return new Promise((resolver) => {
    const hijo = spawn(orden, argumentos, { cwd, env: { ...process.env, ...entorno }, stdio: "ignore" });
    hijo.on("close", (codigo) => resolver(codigo));
  });
}

// Cada copia: los ficheros del proyecto, construida sin optimizar (construye
// antes) y con los avisos como errores, como la de desarrollo. Las copias se
// preparan a la vez.
async function prepararCopia(i) {
  const dir = join(carpeta, `copia-${i}`);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const pasos = [
    ["sh", ["-c", `git ls-files -z | tar --null -T - -cf - | tar -xf - -C '${dir}'`], raiz],
    ["ln", ["-s", join(raiz, "web", "node_modules"), join(dir, "web", "node_modules")], raiz],
    [
      "cmake",
      ["-S", dir, "-B", join(dir, "build"), "-G", "Ninja", "-DBITS16_PRUEBAS=ON", "-DBITS16_OPTIMIZAR=OFF"].concat([
        "-DCMAKE_BUILD_TYPE=Debug",
        "-DCMAKE_CXX_FLAGS_DEBUG=-O0",
        "-DCMAKE_COMPILE_WARNING_AS_ERROR=ON",
      ]),
      dir,
    ],
    ["cmake", ["--build", join(dir, "build"), "-j", "2"], dir],
  ];
  // Sin mutar, las pruebas pasan: si no, ningún mutante muerto diría nada.
  pasos.push(["ctest", ["--test-dir", join(dir, "build"), "-j", "2", "--timeout", "60", "-E", FueraDeCTest], dir]);
  for (const [orden, argumentos, cwd] of pasos) {
    const codigo = await ejecutar(orden, argumentos, cwd);
    if (codigo !== 0) throw new Error(`copia ${i}: «${orden} ${argumentos.join(" ")}» acabó con ${codigo}`);
  }
  return dir;
}

async function probar(dir, mutante, original) {
  writeFileSync(join(dir, mutante.fichero), aplicar(original, mutante));
  const build = join(dir, "build");
  if ((await ejecutar("cmake", ["--build", build, "-j", "2"], dir)) !== 0) return "no compila";
  const ctest = ["--test-dir", build, "-j", "2", "--stop-on-failure", "--timeout", "60", "-E", FueraDeCTest];
  if ((await ejecutar("ctest", ctest, dir)) !== 0) return "muerto";
  const pagina = ["--test", "--test-timeout=60000", "--test-reporter=dot", ...PaginaPruebas];
  if ((await ejecutar("node", pagina, dir, { BITS16_RAIZ: `${dir}/` })) !== 0) return "muerto";
  const asan = join(dir, "build-asan");
  // Compiló una vez: si con los sanitizadores no compila, algo falla en la
  // máquina, no en el mutante (se dice, y no cuenta).
  if ((await ejecutar("cmake", ["--preset", "asan", "-G", "Ninja"], dir)) !== 0) return "fallo";
  if ((await ejecutar("cmake", ["--build", asan, "-j", "2"], dir)) !== 0) return "fallo";
  const conAsan = ["--test-dir", asan, "-j", "2", "--stop-on-failure", "--timeout", "120", "-E", FueraDeCTest];
  if ((await ejecutar("ctest", conAsan, dir)) !== 0) return "muerto";
  return "sobrevive";
}

// Las pruebas de la página sin navegador, las mismas para cada mutante.
const PaginaPruebas = execFileSync("sh", ["-c", "ls web/pruebas/*.test.js"], { cwd: raiz, encoding: "utf8" })
  .trim()
  .split("\n");

async function trabajador(i, cola, resultados) {
  const dir = await prepararCopia(i);
  let cambiado = null;
  for (let mutante = cola.shift(); mutante; mutante = cola.shift()) {
    const original = readFileSync(join(raiz, mutante.fichero), "utf8");
    if (cambiado && cambiado !== mutante.fichero)
      writeFileSync(join(dir, cambiado), readFileSync(join(raiz, cambiado)));
    cambiado = mutante.fichero;
    const estado = await probar(dir, mutante, original);
    resultados.push({ ...mutante, estado });
    process.stderr.write(
      `${resultados.length - anteriores.length}/${todos.length} ${estado}: ${mutante.fichero}:${mutante.linea}\n`,
    );
  }
}

const cola = [...todos];
const resultados = [...anteriores];
const copias = Math.min(Number(opciones.copias), todos.length);
await Promise.all(Array.from({ length: copias }, (_, i) => trabajador(i + 1, cola, resultados)));

// La tabla: por fichero, los muertos entre los que no son equivalentes.
const filas = new Map();
const vivos = [];
const fallos = [];
for (const r of resultados.sort((a, b) => a.fichero.localeCompare(b.fichero) || a.desde - b.desde)) {
  const f = filas.get(r.fichero) ?? { mutantes: 0, muertos: 0, vivos: 0, equivalentes: 0, noCompilan: 0 };
  f.mutantes++;
  const equivalente = equivalentes.has(`${r.fichero}\t${r.clave}`);
  if (r.estado === "fallo") fallos.push(r);
  else if (r.estado === "no compila") f.noCompilan++;
  else if (r.estado === "muerto") f.muertos++;
  else if (equivalente) f.equivalentes++;
  else {
    f.vivos++;
    vivos.push(r);
  }
  filas.set(r.fichero, f);
}
const porcentaje = (f) => (f.muertos + f.vivos === 0 ? 100 : (100 * f.muertos) / (f.muertos + f.vivos));
const tabla = [
  "fichero | mutantes | no compilan | equivalentes | muertos | vivos | % muertos",
  "---|--:|--:|--:|--:|--:|--:",
];
for (const [fichero, f] of filas) {
  tabla.push(
    `${fichero} | ${f.mutantes} | ${f.noCompilan} | ${f.equivalentes} | ${f.muertos} | ${f.vivos} | ${porcentaje(f).toFixed(1)}`,
  );
}
console.log(tabla.join("\n"));
for (const v of vivos) console.log(`vive ${v.fichero}:${v.linea}\t${v.clave}`);
mkdirSync(dirname(join(carpeta, "informe.json")), { recursive: true });
writeFileSync(
  join(carpeta, "informe.json"),
  `${JSON.stringify({ filas: Object.fromEntries(filas), resultados }, null, 1)}\n`,
);
for (const r of fallos) console.error(`sin probar (falló la copia): ${r.fichero}:${r.linea}\t${r.clave}`);
if (fallos.length > 0) process.exitCode = 1;
const bajos = [...filas].filter(([, f]) => porcentaje(f) < 97);
if (bajos.length > 0) {
  console.error(`Por debajo del 97 %: ${bajos.map(([fichero]) => fichero).join(", ")}`);
  process.exitCode = 1;
}
