#!/usr/bin/env bash
# Node tiene que ser al menos el que piden las pruebas de la página
# («engines» en web/package.json); con uno más viejo, lo dice y falla.
set -euo pipefail
cd "$(dirname "$0")/.."
node --input-type=commonjs -e '
const pedida = require("./web/package.json").engines.node.replace(/^>=/, "").split(".").map(Number);
const tiene = process.versions.node.split(".").map(Number);
for (let i = 0; i < 3; ++i) {
  const [t, p] = [tiene[i] ?? 0, pedida[i] ?? 0];
  if (t > p) break;
  if (t < p) {
    console.error(`Node ${process.versions.node} es más viejo que el que piden las pruebas de la página (${pedida.join(".")}): instale uno más nuevo.`);
    process.exit(1);
  }
}'
