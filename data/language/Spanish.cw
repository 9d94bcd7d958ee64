Aceptar
Cancelar
Añadir
Modificar
Predeterminados
Aplicar
Nombre
Fecha
Hoy
Mañana
Hora
Horas
Minutos
Hora (hh:mm)
Fecha
Fecha
ENERO
FEBRERO
MARZO
ABRIL
MAYO
JUNIO
JULIO
AGOSTO
SEPTIEMBRE
OCTUBRE
NOVIEMBRE
DICIEMBRE
de enero
de febrero
de marzo
de abril
de mayo
de junio
de julio
de agosto
de septiembre
de octubre
de noviembre
de diciembre
Do
Lu
Ma
Mi
Ju
Vi
Sá
Sonido
Ninguno
Alerta
Aplausos
Campana
Pájaro
Tambor
Bocina
Sirena
Cumpleaños
Fiesta
Imagen
Champán
Flores
Ajedrez
Corazón
Regalo
Gato
Examinar...



Chimewell puede decirle la hora en cada hora en punto.
¿Desea activar el reloj parlante?


Es hora de recordarle...
Es hora de comprar regalos...
Mañana es un día especial...

se celebra
es el cumpleaños de
años
Cierre primero la ventana de Chimewell que está abierta.
Estilos
Estilos (no disponibles con el aspecto clásico)
Algunos recordatorios vencieron mientras Chimewell no estaba en ejecución.
¿Desea verlos ahora?
Hoy no hay fiestas del mundo que mostrar.
Mostrar elementos
Añadir elemento
Recordatorio
Diario
Cumpleaños/Fiesta
Funciones
Fiestas de hoy
Mostrar calendario
Apagar el PC
Cambio de fondo de escritorio
Ayuda
Temas de ayuda
Acerca de
Configuración
Salir
Añadir recordatorio
Modificar recordatorio
Reproducir sonido
Título
Detalles
Introduzca un título.
Introduzca una hora válida: horas de 00 a 23 y minutos de 00 a 59.
Esta hora ya ha pasado. Elija una hora posterior.
Ya existe un recordatorio en esta fecha y hora.
Añadir elemento diario
Modificar elemento diario
Añadir cumpleaños/fiesta
Modificar cumpleaños/fiesta
Vista previa de la imagen
Introduzca un nombre.
Este nombre ya está en su lista. Introduzca otro nombre para el cumpleaños.
Este nombre ya está en su lista. Introduzca otro nombre para la fiesta.
Mostrar recordatorios
Todos los elementos
Fecha elegida
No hay elementos en su lista
No hay elementos en la fecha elegida

Eliminar
¿Realmente desea eliminar este elemento?
Mostrar elementos diarios
Mostrar cumpleaños/fiestas
Información
¿Está seguro?
¡No puedo recordarle nada si me cierra!
¿Realmente desea salir?
No volver a mostrar
Acerca de Chimewell
Versión


Grupos
Calendario de escritorio
General
Sonido / Idioma
Configuración del calendario de escritorio
Principal
Colores
Fuente
Mostrar el calendario en el escritorio
Siempre visible
Mostrar el año
Mostrar el mes
Mostrar los días de la semana
Mes/Año
Días de la semana
Días del mes
Tamaño
Negrita
Cursiva
Configuración general
Estilos
Usar teclas de acceso rápido
Usar animación
Mostrar las fiestas del mundo al iniciar
No preguntar al salir
Al hacer doble clic en el icono
Plata
Aqua
Negro
Azul marino
Azul
Personalizado
Color inicial
Color final
Color del texto
Configuración de sonido e idioma
Idioma
Decir la hora cada hora
Decir la hora solo
de
a
horas
Sonido para cumpleaños/fiestas
Nombre
La animación puede ralentizar las ventanas en
¿Desea usarla de todos modos?
¿Desea restablecer la configuración predeterminada?
Estas teclas de acceso rápido las usa otro programa y no funcionan en Chimewell:
Iniciar al entrar en la sesión
No se encontró el área de notificación, así que no se puede mostrar el icono de Chimewell. Las teclas de acceso rápido siguen funcionando, y al iniciar Chimewell de nuevo se abre su menú.
No se pudo abrir la ayuda: no se encontró ningún programa para mostrar páginas web.








Esta imagen no se puede leer, así que se mantiene la anterior:
Apagar el equipo
Reiniciar el equipo
Cerrar sesión
Acción
Apagar
Reiniciar
Cerrar sesión
Ejecutar ahora
No se pudo apagar el equipo: se denegó el permiso.
No se pudo reiniciar el equipo: se denegó el permiso.
No se pudo cerrar la sesión: se denegó el permiso.
segundos
para apagar el equipo.
para reiniciar el equipo.
para cerrar la sesión del usuario.
Calendario
Fiestas del mundo de hoy
País
Mostrar al iniciar
Anterior
Siguiente
de
Recordatorios pasados
Mostrar elemento
Tipo
Fecha/Hora
Título
Lista de fondos de escritorio
Cambiar
el fondo de escritorio cada
Segundos
Estilo del fondo
Centrado
Mosaico
Estirado
Añadir imágenes
Vaciar lista
Poner este fondo en el escritorio
Hoy
¿Desea vaciar la lista de fondos de escritorio?
Año


